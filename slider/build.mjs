// Joins the plug-in sources in load order inside one closure and minifies the result.
// Usage: node build.mjs OUTPUT [--readable]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { minify } from 'terser';

// The slider and its features first, then the stand-alone jQuery plug-ins it uses.
const SOURCES = [
  'core.js',
  'motion.js',
  'hover.js',
  'layout.js',
  'effect-list.js',
  'cells.js',
  'effects/shift.js',
  'effects/door.js',
  'effects/stripe.js',
  'effects/cube.js',
  'effects/dropblock.js',
  'effects/popblock.js',
  'effects/foldscreen.js',
  'effects/shiftscreen.js',
  'effects/divparts.js',
  'effects/divcorner.js',
  'block-mode.js',
  'slideall.js',
  'transition.js',
  'captions.js',
  'banners.js',
  'links.js',
  'thumbs.js',
  'numdots.js',
  'autohide.js',
  'buttons.js',
  'keyboard.js',
  'slideshow.js',
  'responsive.js',
  'progress.js',
  'swipe.js',
  'plugins/easing.js',
  'plugins/imgloader.js',
  'plugins/resizer.js',
  'plugins/wipe.js',
  'plugins/rotate.js',
];

const [output, flag] = process.argv.slice(2);
if (!output) {
  console.error('usage: node build.mjs OUTPUT [--readable]');
  process.exit(2);
}
const srcDir = join(dirname(fileURLToPath(import.meta.url)), 'src');
const body = SOURCES.map((name) => `// ${name}\n${readFileSync(join(srcDir, name), 'utf8')}`).join('\n');
const joined = `(function ($, window, document) {\n'use strict';\n${body}\n})(jQuery, window, document);\n`;

const text = flag === '--readable'
  ? joined
  : (await minify(joined, { ecma: 2018, compress: { passes: 2 }, mangle: true, format: { comments: false } })).code + '\n';
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, text);
