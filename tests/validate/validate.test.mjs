// Generated pages and style sheets checked by the W3C Nu HTML and CSS checker. The only errors
// allowed are those the fixed gallery markup forces, listed in ForcedByGalleryMarkup.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);

const require = createRequire(import.meta.url);
const checker = require.resolve('vnu-jar/build/dist/vnu.jar');
const tool = process.env.ZEL_MAKE_TEST_GALLERY;
const root = process.env.ZEL_VALIDATE_DIR;

// The slide caption is a <span> holding <p> elements, and a link carries target="" when the author
// gave no target: the slider script and every stored page rely on that fixed slide markup.
const ForcedByGalleryMarkup = [
  /^Element “p” not allowed as child of element “span” in this context/,
  /^Bad value “” for attribute “target” on element “a”/,
];

const layouts = [
  { name: 'thumbnails', settings: { ControllerType: 0, FrameType: 2, ShowThumbTitle: true, ThumbPolaroid: true } },
  { name: 'numbers-header', settings: { ControllerType: 1, ShowZelHeader: 1, FrameType: 1 } },
  { name: 'dots-1column', settings: { ControllerType: 2, ShowZelHeader: 2 } },
  { name: 'none-2columns', settings: { ControllerType: 3, ShowZelHeader: 3, SlideIdentifier: 4 } },
  { name: 'thumbnails-3columns', settings: { ControllerType: 0, ShowZelHeader: 4 } },
  { name: 'demo', settings: { DemoMode: true } },
];

// Writes the gallery of one layout; asynchronous, so that the layouts are written side by side.
async function makeGallery({ name, settings }) {
  const dir = join(root, name);
  rmSync(dir, { recursive: true, force: true });
  const args = [dir, '--pictures', '2', '--picture', '1:Title=Sea & "sky"', '--picture', '1:Memo=line one|line <b>two</b>',
    '--picture', '2:URL=https://example.org/?a=1&b=2', '--picture', '2:Topic=NEW'];
  for (const [key, value] of Object.entries(settings)) args.push('--set', `${key}=${value}`);
  await run(tool, args);
  return dir;
}

function pageAndStyleSheets(dir) {
  const sheets = readdirSync(join(dir, 'css')).filter((f) => f.endsWith('.css')).map((f) => join(dir, 'css', f));
  return [join(dir, 'index.html'), ...sheets];
}

// One run of the checker (a Java start costs seconds) for every file; its errors by file.
async function checkAll(files) {
  // The checker exits with 1 when it finds errors; its report is on standard error either way.
  const outcome = await run('java', ['-jar', checker, '--format', 'json', '--also-check-css', ...files], { maxBuffer: 64 << 20 })
    .catch((failure) => failure);
  if (!outcome.stderr) throw outcome;
  const errors = new Map(files.map((f) => [f, []]));
  for (const m of JSON.parse(outcome.stderr).messages.filter((m) => m.type === 'error')) {
    const file = fileURLToPath(m.url);
    assert.ok(errors.has(file), `an error outside the files checked: ${m.url}: ${m.message}`);
    errors.get(file).push(m);
  }
  return errors;
}

const helpDir = process.env.ZEL_HELP_DIR ?? '';
const describeAll = (messages) => messages.map((e) => `${e.url}:${e.lastLine}: ${e.message}`);

describe('validation', { skip: !tool && 'make_test_gallery not given' }, () => {
  const filesOf = new Map();
  let helpFiles = [];
  let errors;
  const errorsIn = (files) => files.flatMap((f) => errors.get(f));
  before(async () => {
    const dirs = await Promise.all(layouts.map(makeGallery));
    layouts.forEach((layout, i) => filesOf.set(layout.name, pageAndStyleSheets(dirs[i])));
    if (helpDir) helpFiles = readdirSync(helpDir).filter((f) => /\.(html|css)$/.test(f)).map((f) => join(helpDir, f));
    errors = await checkAll([...filesOf.values()].flat().concat(helpFiles));
  });

  for (const layout of layouts) {
    test(`${layout.name}: page and style sheets validate`, () => {
      const unexpected = errorsIn(filesOf.get(layout.name)).filter((e) => !ForcedByGalleryMarkup.some((allowed) => allowed.test(e.message)));
      assert.deepEqual(describeAll(unexpected), []);
    });
  }

  test('help pages and their style sheet validate', { skip: !helpDir && 'ZEL_HELP_DIR not given' }, () => {
    assert.ok(helpFiles.length > 0, `no pages in ${helpDir}`);
    assert.deepEqual(describeAll(errorsIn(helpFiles)), []);
  });
});
