// Checks the plug-in sources (lint.mjs), joins them in load order (sources.mjs) inside one closure
// and minifies the result.
// Usage: node build.mjs OUTPUT [--readable]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { minify } from 'terser';
import { lintSources } from './lint.mjs';
import { SOURCES } from './sources.mjs';

const [output, flag] = process.argv.slice(2);
if (!output) {
  console.error('usage: node build.mjs OUTPUT [--readable]');
  process.exit(2);
}
const srcDir = join(dirname(fileURLToPath(import.meta.url)), 'src');
const findings = lintSources(srcDir);
if (findings.length) {
  for (const line of findings) console.error(`lint: ${line}`);
  process.exit(1);
}
const body = SOURCES.map((name) => `// ${name}\n${readFileSync(join(srcDir, name), 'utf8')}`).join('\n');
const joined = `(function ($, window, document) {\n'use strict';\n${body}\n})(jQuery, window, document);\n`;

const text = flag === '--readable'
  ? joined
  : (await minify(joined, { ecma: 2018, compress: { passes: 2 }, mangle: true, format: { comments: false } })).code + '\n';
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, text);
