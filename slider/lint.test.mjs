// The lint's reading of the jQuery plug-ins a source defines (run by CTest as slider.lint).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { parse } from 'acorn';
import { pluginNames } from './lint.mjs';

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
