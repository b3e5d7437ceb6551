// Time to the first picture of a generated gallery on a phone-sized window (390 × 844, touch) in
// headless Chromium, over local http and with Chromium's "slow 4G" throttling (1.6 Mbit/s down,
// 750 kbit/s up, 150 ms latency). "picture" is the moment the first slide's picture has loaded
// while the gallery is visible (its fade-in may still run); "faded in" is when it is fully opaque.
// Both are the page's own clock from the start of navigation; the median of RUNS loads is shown.
// The server sends text files gzip-compressed, as web servers commonly do (--plain: uncompressed).
//
// Galleries of 18 photos are built with zelgallery: the command line's design and the factory
// design (sample01_thumb). thumbsup, when installed (bench/slider/anchor/setup puts it beside this
// file; one on the PATH serves too), builds the anchor gallery from the same photos in the same
// run; without it that row is skipped with a message.
//
// Usage (from the build tree): ZELGALLERY=bin/zelgallery node ../../bench/slider/first-picture.mjs [RUNS] [--plain]
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../../tests/browser/lib/gallery.mjs';
import { serveFolder } from '../../tests/browser/lib/server.mjs';

const RUNS = Number(process.argv.find((a) => /^\d+$/.test(a))) || 5;
const COMPRESS = !process.argv.includes('--plain');
const PHOTOS = '/usr/share/backgrounds/mate/nature';
const zelgallery = process.env.ZELGALLERY || 'bin/zelgallery';
const NETWORKS = {
  local: null,
  'slow 4G': { offline: false, latency: 150, downloadThroughput: (1.6 * 1024 * 1024) / 8, uploadThroughput: (750 * 1024) / 8 },
};
const PHONE = {
  viewport: { width: 390, height: 844 },
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36',
};

function photoFolder(root) {
  const folder = join(root, 'photos');
  mkdirSync(folder);
  const names = readdirSync(PHOTOS).filter((n) => n.endsWith('.jpg'));
  for (let i = 0; i < 18; i++) copyFileSync(join(PHOTOS, names[i % names.length]), join(folder, `photo${String(i + 1).padStart(2, '0')}.jpg`));
  return folder;
}

// Records, in the page, when the first gallery picture is loaded and visible and when the page is
// fully opaque. Works for any gallery: the first img that is not a thumbnail inside the page.
function probe() {
  window.benchTimes = {};
  const visible = (el) => {
    for (let e = el; e; e = e.parentElement) {
      const s = getComputedStyle(e);
      if (s.visibility === 'hidden' || s.display === 'none' || Number(s.opacity) === 0) return false;
    }
    return true;
  };
  const opaque = (el) => {
    for (let e = el; e; e = e.parentElement) if (Number(getComputedStyle(e).opacity) < 1) return false;
    return true;
  };
  const tick = () => {
    const img = window.benchPicture ? document.querySelector(window.benchPicture) : null;
    if (img && img.complete && img.naturalWidth > 0 && visible(img)) {
      window.benchTimes.picture ??= performance.now();
      if (opaque(img)) window.benchTimes.opaque ??= performance.now();
    }
    if (window.benchTimes.opaque === undefined) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function measure(browser, dir, selector, network) {
  const server = await serveFolder(dir, { compress: COMPRESS });
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(`window.benchPicture = ${JSON.stringify(selector)};`);
    await context.addInitScript(probe);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (network) await cdp.send('Network.emulateNetworkConditions', network);
    await page.goto(server.url, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.benchTimes?.opaque !== undefined, null, { timeout: 60000, polling: 100 });
    return await page.evaluate(() => window.benchTimes);
  } finally {
    await context.close();
    await server.close();
  }
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const root = mkdtempSync(join(tmpdir(), 'zel-first-picture-'));
const photos = photoFolder(root);
const galleries = [
  ['zelgallery, command-line design', join(root, 'modern'), [], '.zq_slides img'],
  ['zelgallery, factory design', join(root, 'factory'), ['--template', 'sample01_thumb'], '.zq_slides img'],
];
for (const [, dir, args] of galleries) execFileSync(zelgallery, ['build', '--quiet', photos, '-o', dir, ...args], { stdio: 'ignore' });
const besideThis = join(dirname(fileURLToPath(import.meta.url)), 'anchor/node_modules/.bin/thumbsup');
const thumbsup = existsSync(besideThis) ? besideThis : 'thumbsup';
if (spawnSync(thumbsup, ['--version']).status === 0) {
  const dir = join(root, 'thumbsup');
  execFileSync(thumbsup, ['--input', photos, '--output', dir], { stdio: 'ignore' });
  galleries.push(['thumbsup (anchor)', dir, [], 'main img, img']);
} else {
  console.log('thumbsup is not installed (bench/slider/anchor/setup installs it): the anchor row is skipped.');
}

const browser = await launchBrowser();
console.log(`first picture on a 390 x 844 phone window, median of ${RUNS} loads (ms), text ${COMPRESS ? 'gzip-compressed' : 'uncompressed'}: picture / faded in`);
for (const [name, dir, , selector] of galleries) {
  const cells = [];
  for (const [label, network] of Object.entries(NETWORKS)) {
    const times = [];
    for (let i = 0; i < RUNS; i++) times.push(await measure(browser, dir, selector, network));
    cells.push(`${label}: ${Math.round(median(times.map((t) => t.picture)))} / ${Math.round(median(times.map((t) => t.opaque)))}`);
  }
  console.log(`${name.padEnd(34)} ${cells.join('   ')}`);
}
await browser.close();
