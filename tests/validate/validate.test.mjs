// Generated pages and style sheets checked by the W3C Nu HTML and CSS checker. The only errors
// allowed are those the fixed gallery markup forces, listed in ForcedByGalleryMarkup.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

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

function makeGallery({ name, settings }) {
  const dir = join(root, name);
  rmSync(dir, { recursive: true, force: true });
  const args = [dir, '--pictures', '2', '--picture', '1:Title=Sea & "sky"', '--picture', '1:Memo=line one|line <b>two</b>',
    '--picture', '2:URL=https://example.org/?a=1&b=2', '--picture', '2:Topic=NEW'];
  for (const [key, value] of Object.entries(settings)) args.push('--set', `${key}=${value}`);
  execFileSync(tool, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  return dir;
}

function check(files) {
  const run = spawnSync('java', ['-jar', checker, '--format', 'json', '--also-check-css', ...files], { encoding: 'utf8' });
  return JSON.parse(run.stderr).messages.filter((m) => m.type === 'error');
}

for (const layout of layouts) {
  test(`${layout.name}: page and style sheets validate`, { skip: !tool && 'make_test_gallery not given' }, () => {
    const dir = makeGallery(layout);
    const sheets = readdirSync(join(dir, 'css')).filter((f) => f.endsWith('.css')).map((f) => join(dir, 'css', f));
    const errors = check([join(dir, 'index.html'), ...sheets]);
    const unexpected = errors.filter((e) => !ForcedByGalleryMarkup.some((allowed) => allowed.test(e.message)));
    assert.deepEqual(unexpected.map((e) => `${e.url}:${e.lastLine}: ${e.message}`), []);
  });
}

const helpDir = process.env.ZEL_HELP_DIR ?? '';
test('help pages and their style sheet validate', { skip: !helpDir && 'ZEL_HELP_DIR not given' }, () => {
  const files = readdirSync(helpDir).filter((f) => /\.(html|css)$/.test(f)).map((f) => join(helpDir, f));
  assert.ok(files.length > 0, `no pages in ${helpDir}`);
  assert.deepEqual(check(files).map((e) => `${e.url}:${e.lastLine}: ${e.message}`), []);
});
