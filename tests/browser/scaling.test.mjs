// Responsive scaling and the loading progress bar.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  advanceUntil, haveGalleryTool, launchBrowser, makeGallery, openGallery, selectAndWait, slideAt, slideState, waitIdle,
} from './lib/gallery.mjs';

describe('scaling and progress', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  test('a narrow window scales the gallery down, never below minscale, and a wide one back to 1', async () => {
    const dir = await makeGallery('responsive', { pictures: 3, set: { Responsive: true, MinScale: 50 } });
    const g = await openGallery(browser, dir, { viewport: { width: 1000, height: 700 } });
    try {
      await waitIdle(g.page);
      const sizes = () => g.page.evaluate(() => {
        const box = (sel) => document.querySelector(sel).getBoundingClientRect();
        return {
          gallery: box('#zq_wrapper0').width,
          slides: [box('.zq_slides').width, box('.zq_slides').height],
          picture: [box('.zq_slides li.active > img').width, box('.zq_slides li.active > img').height],
          strip: box('.zq_thumb').width,
        };
      });
      // Waits for the new scale and checks that slides, pictures and strip all follow it.
      const scaledTo = async (viewportWidth, fits) => {
        await g.page.setViewportSize({ width: viewportWidth, height: 700 });
        await g.page.waitForFunction(fits, null, { polling: 50 });
        const s = await sizes();
        assert.deepEqual(s.picture, s.slides);
        assert.equal(s.strip, s.slides[0]);
        assert.ok(Math.abs(s.slides[1] - (270 * s.slides[0]) / 720) <= 1, `proportions kept: ${s.slides}`);
        return s;
      };
      const slidesWidth = 'document.querySelector(".zq_slides").getBoundingClientRect().width';
      assert.equal((await sizes()).slides[0], 720);
      const narrow = await scaledTo(500, `${slidesWidth} < 720`);
      assert.ok(narrow.gallery <= 500 && narrow.gallery > 460, `the gallery fills the window's width: ${narrow.gallery}`);
      assert.equal((await scaledTo(200, `${slidesWidth} < ${narrow.slides[0]}`)).slides[0], 360, 'never below minscale');
      for (const n of [1, 2]) {
        await selectAndWait(g.page, `.zq_thumb li:nth-child(${n + 1})`);
        const state = await slideState(g.page);
        assert.deepEqual([state.shown, state.cells], [[n], 0], `scaled transition (${state.effect}) to slide ${n}`);
        assert.equal(await slideAt(g.page, 0.5, 0.5), n);
      }
      assert.equal((await scaledTo(1000, `${slidesWidth} === 720`)).slides[0], 720);
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  test('on a phone the dot controller keeps one row: a few dots around the current slide', async () => {
    const dir = await makeGallery('dot-window', { pictures: 12, set: { ControllerType: 2, Responsive: true, MinScale: 10 } });
    const g = await openGallery(browser, dir, { viewport: { width: 390, height: 844 }, touch: true });
    try {
      await waitIdle(g.page);
      const row = () => g.page.$$eval('#control_body li', (lis) => {
        const shown = lis.filter((li) => getComputedStyle(li).display !== 'none');
        return {
          shown: shown.map((li) => lis.indexOf(li)),
          rows: new Set(shown.map((li) => li.offsetTop)).size,
          more: shown.filter((li) => li.classList.contains('more')).map((li) => lis.indexOf(li)),
          focused: lis.indexOf(document.activeElement),
        };
      });
      const range = (from, count) => Array.from({ length: count }, (_, i) => from + i);
      const first = await row();
      const size = first.shown.length;
      assert.ok(size >= 3 && size <= 5, `${size} dots of 12 shown`);
      assert.deepEqual(first, { shown: range(0, size), rows: 1, more: [size - 1], focused: -1 });
      await g.page.focus('#control_body li:nth-child(1)');
      for (let i = 0; i < 6; i++) await g.page.keyboard.press('ArrowRight');
      await waitIdle(g.page);
      const start = 6 - Math.floor(size / 2);
      assert.deepEqual(await row(), { shown: range(start, size), rows: 1, more: [start, start + size - 1], focused: 6 }, 'the window follows the keys');
      await g.page.keyboard.press('End');
      await waitIdle(g.page);
      assert.deepEqual(await row(), { shown: range(12 - size, size), rows: 1, more: [12 - size], focused: 11 });
      assert.deepEqual((await slideState(g.page)).shown, [11]);
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  // The page waits up to 3 s for the first picture before it asks for the scripts; the loading bar
  // then waits about half a second for pictures that do not come.
  test('with pictures that never load, the slider starts with its loading bar about 3.5 s after the page', async () => {
    const dir = await makeGallery('progress', { pictures: 3, set: { ProgressBar: true } });
    const g = await openGallery(browser, dir, { stall: (path) => path.startsWith('/img/'), waitUntil: 'domcontentloaded' });
    try {
      const progress = g.page.locator('.zel_progress');
      await progress.waitFor({ state: 'attached' });
      await advanceUntil(g.page, () => document.querySelector('#zq_wrapper0').hasAttribute('aria-roledescription'));
      // Read in one step, so that a busy machine cannot let the page move on between the reads.
      const started = await g.page.evaluate(() => ({
        after: performance.now() - window.zqReadyAt,
        text: document.querySelector('.zel_progtext')?.textContent,
        parent: document.querySelector('#zq_wrapper0').parentElement.id,
      }));
      // Not before the 3.5 s; later only by what a busy machine adds to the clock steps.
      assert.ok(started.after >= 3450 && started.after < 15000, `started ${Math.round(started.after)} ms after the page`);
      assert.equal(started.text, 'Now Reading.... 100 %');
      assert.equal(started.parent, 'zq_wrapper0mama');
      await waitIdle(g.page);
      assert.equal(await progress.count(), 0, 'the progress box is gone after the first transition');
      g.expectClean();
    } finally {
      await g.close();
    }
  });
});
