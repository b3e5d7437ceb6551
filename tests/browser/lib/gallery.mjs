// Galleries written by make_test_gallery (the real build flow, on pictures it draws or on the demo
// photos), opened in Debian's headless Chromium. Every page records console errors and uncaught
// exceptions; tests end with expectClean() so that none of them goes unnoticed.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serveFolder } from './server.mjs';

const TOOL = process.env.ZEL_MAKE_TEST_GALLERY || '';
const GALLERY_ROOT = process.env.ZEL_GALLERY_DIR || '';

export const haveGalleryTool = TOOL !== '' && GALLERY_ROOT !== '';

// Row numbers of the effect list (TransitIndex) by plug-in effect name.
export const TRANSIT_INDEX = {
  random: 0, slideall: 1, fade: 2, shift: 3, door: 4, stripe: 5, cube: 6, dropblock: 7, popblock: 8,
  foldscreenv: 9, foldscreenh: 10, shiftscreen: 11, divparts: 12, divpartsh: 13, divcorner: 14, none: 15,
};

// Settings every test gallery starts from: the default 720 × 270 gallery with fast transitions.
const BASE_SETTINGS = { ImageWidth: 720, ImageHeight: 270, ThumbWidth: 100, ThumbHeight: 50, TransitDuration: 0.2 };

// Writes a gallery folder named `name`: make_test_gallery OUTDIR --pictures N --set K=V --picture K:F=V.
// With `template` the gallery has that design template's settings (sizes included) instead. `args`
// are passed on as they are (--fit colour|blur, --hidpi, --turn DEGREES, --demo-photos).
// Asynchronous, so that pages already open in this process keep being served while it runs.
export async function makeGallery(name, { pictures = 4, template, set = {}, picture = {}, args: extra = [] } = {}) {
  const dir = join(GALLERY_ROOT, name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const args = [dir, '--pictures', String(pictures)];
  if (template) args.push('--template', template);
  for (const [key, value] of Object.entries({ ...(template ? {} : BASE_SETTINGS), ...set })) args.push('--set', `${key}=${value}`);
  for (const [k, fields] of Object.entries(picture)) {
    for (const [field, value] of Object.entries(fields)) args.push('--picture', `${k}:${field}=${value}`);
  }
  args.push(...extra);
  const [command, ...prefix] = TOOL.split(' ');
  await new Promise((resolve, reject) => {
    const child = spawn(command, [...prefix, ...args], { stdio: ['ignore', 'ignore', 'inherit'] });
    child.on('error', reject);
    child.on('exit', (code, signal) => (code === 0 ? resolve() : reject(new Error(`make_test_gallery ${name} failed (${signal ?? `exit code ${code}`})`))));
  });
  return dir;
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
  });
}

// Math.random made repeatable, so that effect variants and cell orders are the same on every run.
function seedRandom() {
  let seed = 0x2545f491;
  Math.random = () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Opens the gallery in a new browser context. `stall(path)` marks requests that never get an answer.
// `touch` opens it as a phone does: touch events, a coarse pointer and the page's viewport rules.
// `hash` is added to the address; `deviceScaleFactor` 2 is a high-density screen.
export async function openGallery(browser, dir, { viewport = { width: 1000, height: 600 }, touch = false, reducedMotion, stall, waitUntil = 'load', hash = '', deviceScaleFactor } = {}) {
  const server = await serveFolder(dir, { stall });
  const context = await browser.newContext({
    viewport,
    hasTouch: touch,
    isMobile: touch,
    reducedMotion,
    deviceScaleFactor,
    userAgent: touch ? 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36' : undefined,
  });
  await context.addInitScript(seedRandom);
  // The page's timers and animation frames run on Playwright's clock, which advanceUntil moves ahead;
  // zqReadyAt is that clock's time when the document was parsed.
  await context.clock.install();
  await context.addInitScript(() => document.addEventListener('DOMContentLoaded', () => (window.zqReadyAt = performance.now())));
  const page = await context.newPage();
  const errors = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (err) => errors.push(`exception: ${err.message}`));
  try {
    await page.goto(server.url + hash, { waitUntil });
  } catch (error) {
    // Closed here, or the open server keeps the test process alive until CTest's timeout.
    await context.close();
    await server.close();
    throw error;
  }
  return {
    page,
    context,
    server,
    errors,
    expectClean: () => assert.deepEqual(errors, [], 'the page reported errors'),
    close: async () => {
      await context.close();
      await server.close();
    },
  };
}

// Opens the gallery in `dir`, runs body(page, gallery) and then checks that the page reported no errors.
export async function checkGallery(browser, dir, options, body) {
  const g = await openGallery(browser, dir, options);
  try {
    await body(g.page, g);
    g.expectClean();
  } finally {
    await g.close();
  }
}

// Starts a browser for the enclosing describe() and returns withGallery(name, options, body), which
// writes the gallery (makeGallery options), opens it, waits for its first transition to end and
// runs body(page).
export function galleriesInBrowser() {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());
  return async (name, options, body) => checkGallery(browser, await makeGallery(name, options), {}, async (page) => {
    await waitIdle(page);
    await body(page);
  });
}

// A step of the page's clock while waiting: a short transition passes in one, so few frames are drawn.
const CLOCK_STEP_MS = 200;

// Waits until predicate() (run in the page) is true, moving the page's clock ahead in steps, so that
// a test waits for what happens rather than for the time it takes (the slider pauses 800 ms after
// every transition before the caption comes; the page waits up to 3 s for the first picture).
export async function advanceUntil(page, predicate, arg, { timeout = 30000 } = {}) {
  for (const end = Date.now() + timeout; !(await page.evaluate(predicate, arg)); await page.clock.fastForward(CLOCK_STEP_MS)) {
    if (Date.now() > end) throw new Error(`still false after ${timeout} ms: ${predicate}`);
  }
}

// Waits until the slider is idle: no transition running or waiting, the caption in place.
export function waitIdle(page) {
  return advanceUntil(page, () => document.querySelector('.zq_slides')?.getAttribute('aria-busy') === 'false');
}

// Clicks `selector` and waits until the transition that it starts has ended. A short transition on
// a busy machine can begin and end between two polls, so the start is recorded by an observer.
export async function selectAndWait(page, selector) {
  await page.evaluate(() => {
    const slides = document.querySelector('.zq_slides');
    window.zqTransitionSeen?.observer.disconnect();
    const seen = { started: false };
    // Times in the page, so a slow test process does not lengthen what it measures.
    seen.observer = new MutationObserver((records) => {
      if (records.some((r) => r.oldValue === 'true' || slides.getAttribute('aria-busy') === 'true')) {
        seen.startedAt ??= performance.now();
        seen.started = true;
      }
      if (seen.started && slides.getAttribute('aria-busy') !== 'true') seen.endedAt = performance.now();
    });
    seen.observer.observe(slides, { attributes: true, attributeFilter: ['aria-busy'], attributeOldValue: true });
    window.zqTransitionSeen = seen;
  });
  await page.click(selector);
  await page.waitForFunction(() => window.zqTransitionSeen.started);
  await waitIdle(page);
}

// How long the last transition started by selectAndWait ran, in the page's own clock (ms).
export function lastTransitionMs(page) {
  return page.evaluate(() => window.zqTransitionSeen.endedAt - window.zqTransitionSeen.startedAt);
}

// What the slide area shows: the index of every displayed slide and the number of effect cells.
export function slideState(page) {
  return page.evaluate(() => {
    const items = [...document.querySelectorAll('.zq_slides > ul > li')];
    const shown = items
      .map((li, i) => [li, i])
      .filter(([li]) => getComputedStyle(li).display !== 'none' && getComputedStyle(li).visibility !== 'hidden')
      .map(([, i]) => i);
    const cells = document.querySelectorAll('.zq_slides .dispcell, .zq_slides .zq_cropper').length;
    return { shown, cells, effect: document.querySelector('[data-zq-effect]')?.getAttribute('data-zq-effect') };
  });
}

// The slide whose picture is on top at fractions (fx, fy) of the slide area, or -1.
export function slideAt(page, fx, fy) {
  return page.evaluate(([fx, fy]) => {
    const box = document.querySelector('.zq_slides').getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width * fx, box.top + box.height * fy);
    const li = hit && hit.closest('.zq_slides > ul > li');
    return li ? [...li.parentNode.children].indexOf(li) : -1;
  }, [fx, fy]);
}
