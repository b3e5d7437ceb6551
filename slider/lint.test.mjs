// The lint's reading of the jQuery plug-ins a source defines and its checks of a page script (run
// by CTest as slider.lint).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { parse } from 'acorn';
import { lintPageScript, pluginNames } from './lint.mjs';

test('plug-in names: every way of adding to $.fn is seen, nothing else is', () => {
  const cases = [
    ['$.fn.rotate = function () {};', ['rotate']],
    ["jQuery.fn['resizer'] = () => {};", ['resizer']],
    ['$.fn.extend({ stopRotate() {}, zelWipe: f });', ['stopRotate', 'zelWipe']],
    ['$.extend($.fn, { a: 1 }, { b: 2 });', ['a', 'b']],
    ['$.extend(true, jQuery.fn, { c: 1 });', ['c']],
    ['$.fn[name] = f; $.fn.extend(table); $.fn.extend({ [key]: f, ...more });', [null, null, null, null]],
    ['$.fn.zelslider = f; $.fn.zelslider.defaults = {};', ['zelslider']],
    ['$.extend($.easing, { swing2() {} }); other.fn.x = 1; $.fn2 = 1; $.extend({}, o);', []],
  ];
  for (const [source, names] of cases) {
    assert.deepEqual(pluginNames(parse(source, { ecmaVersion: 2022 })), names, source);
  }
});

test('page script: globals are functions or var named zel…, jQuery is not there yet, the syntax is ES2018', () => {
  const cases = [
    ['function zelStart(go) { var late = location.hash; setTimeout(function () { go(late); }, 1); }', []],
    ['var zelA; const zelB = 1; let zelC; class zelD {}', ["top-level const", "top-level let", "top-level class"]],
    ['function start() {} var helper;', ["'start'", "'helper'"]],
    ['function zelStart() { $("a"); jQuery.ready(); missing(); }', ["'$'", "'jQuery'", "'missing'"]],
    ['var zelA = b?.c;', ['Unexpected token']],
  ];
  for (const [source, expected] of cases) {
    const findings = lintPageScript(source, 'page.js');
    assert.equal(findings.length, expected.length, `${source}\n${findings.join('\n')}`);
    for (const text of expected) assert.ok(findings.some((f) => f.includes(text)), `${source}: no finding with ${text}`);
  }
});
