// Frame rate of every transition effect on the default 720 × 270 gallery in headless Chromium.
// Frames are requestAnimationFrame timestamps taken while effect cells are on the slide area;
// long tasks (over 50 ms) come from the browser's PerformanceObserver.
//
// Usage (from anywhere in the source tree, after scripts/setup): node bench/slider/fps.mjs [transitions]
// The galleries are written by make_test_gallery: ZEL_MAKE_TEST_GALLERY names it when set, else the
// first one found in build/*/bin, else it is built in build/slider-bench (Release). They go to
// ZEL_GALLERY_DIR, else a fresh temporary folder.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

function stop(message) {
  console.error(`bench/slider/fps.mjs: ${message}`);
  process.exit(1);
}

function galleryTool() {
  if (process.env.ZEL_MAKE_TEST_GALLERY) return process.env.ZEL_MAKE_TEST_GALLERY;
  const builds = join(root, 'build');
  const found = existsSync(builds) && readdirSync(builds)
    .map((b) => join(builds, b, 'bin', 'make_test_gallery'))
    .find((tool) => existsSync(tool));
  if (found) return found;
  const dir = join(builds, 'slider-bench');
  console.error(`bench/slider/fps.mjs: no make_test_gallery in build/*/bin; building it in ${dir}`);
  try {
    execFileSync('cmake', ['-S', root, '-B', dir, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release'], { stdio: ['ignore', 'ignore', 'inherit'] });
    execFileSync('cmake', ['--build', dir, '--target', 'make_test_gallery', '--', '-j2'], { stdio: ['ignore', 'ignore', 'inherit'] });
  } catch {
    stop('could not build make_test_gallery (cmake, Ninja, Qt 6 and GoogleTest come with scripts/setup)');
  }
  return join(dir, 'bin', 'make_test_gallery');
}

if (!existsSync(join(root, 'tests', 'browser', 'node_modules', 'playwright-core'))) {
  stop('the browser driver is not installed in tests/browser/node_modules: run scripts/setup first');
}
if (!existsSync('/usr/bin/chromium')) stop('/usr/bin/chromium is missing: run scripts/setup first');
process.env.ZEL_MAKE_TEST_GALLERY = galleryTool();
process.env.ZEL_GALLERY_DIR ||= mkdtempSync(join(tmpdir(), 'zel-fps-'));
// Imported only now: the library reads the two variables when it loads.
const {
  TRANSIT_INDEX, launchBrowser, makeGallery, openGallery, selectAndWait, waitIdle,
} = await import('../../tests/browser/lib/gallery.mjs');

const EFFECTS = ['fade', 'shift', 'door', 'stripe', 'cube', 'dropblock', 'popblock', 'foldscreenh', 'foldscreenv',
  'shiftscreen', 'divparts', 'divpartsh', 'divcorner'];
const TRANSITIONS = Number(process.argv[2]) || 6;

function installProbe() {
  window.benchFrames = [];
  window.benchLongTasks = [];
  const tick = (t) => {
    if (document.querySelector('.dispcell, .zq_cropper')) window.benchFrames.push(t);
    else if (window.benchFrames.length && window.benchFrames.at(-1) !== null) window.benchFrames.push(null);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.benchLongTasks.push(e.duration);
  }).observe({ type: 'longtask', buffered: false });
}

function median(values) {
  const s = values.slice().sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}

// Frame intervals within each run of consecutive frames (a null ends a run).
function intervals(frames) {
  const out = [];
  for (let i = 1; i < frames.length; i++) {
    if (frames[i] !== null && frames[i - 1] !== null) out.push(frames[i] - frames[i - 1]);
  }
  return out;
}

const browser = await launchBrowser();
const rows = [];
for (const effect of EFFECTS) {
  const dir = await makeGallery(`bench-${effect}`, { pictures: 4, set: { TransitIndex: TRANSIT_INDEX[effect], TransitDuration: 1 } });
  const g = await openGallery(browser, dir, { viewport: { width: 1000, height: 600 } });
  await waitIdle(g.page);
  await g.page.evaluate(installProbe);
  for (let i = 0; i < TRANSITIONS; i++) await selectAndWait(g.page, `.zq_thumb li:nth-child(${((i + 1) % 4) + 1})`);
  const { frames, longTasks } = await g.page.evaluate(() => ({ frames: window.benchFrames, longTasks: window.benchLongTasks }));
  const gaps = intervals(frames);
  rows.push({
    effect,
    frames: gaps.length,
    medianFps: 1000 / median(gaps),
    worstMs: Math.max(...gaps),
    slowFrames: gaps.filter((d) => d > 25).length,
    longTasks: longTasks.length,
    errors: g.errors.length,
  });
  await g.close();
}
await browser.close();

console.log('| effect | frames | median fps | worst frame ms | frames > 25 ms | long tasks > 50 ms |');
console.log('|---|---|---|---|---|---|');
for (const r of rows) {
  console.log(`| ${r.effect} | ${r.frames} | ${r.medianFps.toFixed(1)} | ${r.worstMs.toFixed(1)} | ${r.slowFrames} | ${r.longTasks} |`);
}
if (rows.some((r) => r.errors)) console.log('pages reported errors:', rows.filter((r) => r.errors).map((r) => r.effect).join(', '));
