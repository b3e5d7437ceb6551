// The style sheet template: the generator replaces each marker line by a rule and puts the gallery's
// id in front of every ".zq" in the file, so the template must keep to both conventions.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const template = readFileSync(new URL('../../rsc/css/style.css', import.meta.url), 'utf8');

test('markers 0 to 15 stand alone on their lines, in ascending order', () => {
  const markers = template.split(/\r?\n/).filter((line) => /\/\*\d+\*\//.test(line));
  assert.deepEqual(markers.map((line) => line.trim()), Array.from({ length: 16 }, (_, k) => `/*${k}*/`));
});

test('every selector names at most one "zq" class, with only a combinator before it', () => {
  const css = template.replace(/\/\*[\s\S]*?\*\//g, '');
  const selectors = [...css.matchAll(/([^{}]+)\{/g)]
    .map((m) => m[1].trim())
    .filter((s) => !s.startsWith('@'))
    .flatMap((s) => s.split(',').map((part) => part.trim()));
  assert.ok(selectors.length > 20, 'the rules were found');
  const broken = selectors.filter((s) => (s.match(/\.zq/g) || []).length > 1 || /[^\s>+~]\.zq/.test(s));
  assert.deepEqual(broken, []);
});
