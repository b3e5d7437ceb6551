// Frame rate of every transition effect on the default 720 × 270 gallery in headless Chromium.
// Frames are requestAnimationFrame timestamps taken while effect cells are on the slide area;
// long tasks (over 50 ms) come from the browser's PerformanceObserver.
//
// Usage (from the build tree, with make_test_gallery built):
//   ZEL_MAKE_TEST_GALLERY=bin/make_test_gallery ZEL_GALLERY_DIR=/tmp/zel-bench node bench/slider/fps.mjs [transitions]
import {
  TRANSIT_INDEX, launchBrowser, makeGallery, openGallery, selectAndWait, waitIdle,
} from '../../tests/browser/lib/gallery.mjs';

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
  const dir = makeGallery(`bench-${effect}`, { pictures: 4, set: { TransitIndex: TRANSIT_INDEX[effect], TransitDuration: 1 } });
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
