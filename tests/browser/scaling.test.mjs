// Responsive scaling and the loading progress bar.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { haveGalleryTool, launchBrowser, makeGallery, openGallery, waitIdle } from './lib/gallery.mjs';

describe('scaling and progress', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  test('a narrow window scales the gallery down, never below minscale, and a wide one back to 1', async () => {
    const dir = makeGallery('responsive', { pictures: 3, set: { Responsive: true, MinScale: 50 } });
    const g = await openGallery(browser, dir, { viewport: { width: 1000, height: 700 } });
    try {
      await waitIdle(g.page);
      const size = () => g.page.evaluate(() => {
        const box = (sel) => document.querySelector(sel).getBoundingClientRect();
        const img = box('.zq_slides li.active > img');
        return { slides: [box('.zq_slides').width, box('.zq_slides').height], picture: [img.width, img.height], strip: box('.zq_thumb').width };
      });
      const expectWidth = async (width) => {
        await g.page.waitForFunction((w) => document.querySelector('.zq_slides').getBoundingClientRect().width === w, width);
        const s = await size();
        const height = Math.floor(270 * (width / 720) + 1e-9);
        assert.deepEqual(s, { slides: [width, s.slides[1]], picture: [width, s.slides[1]], strip: width });
        assert.ok(Math.abs(s.slides[1] - height) <= 1, `height ${s.slides[1]} for width ${width}`);
      };
      await expectWidth(720);
      await g.page.setViewportSize({ width: 500, height: 700 });
      await expectWidth(Math.floor(720 * (480 / 720)));
      await g.page.setViewportSize({ width: 200, height: 700 });
      await expectWidth(360);
      await g.page.setViewportSize({ width: 1000, height: 700 });
      await expectWidth(720);
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  test('with pictures that never load, the slider starts about half a second after the page', async () => {
    const dir = makeGallery('progress', { pictures: 3, set: { ProgressBar: true } });
    const g = await openGallery(browser, dir, { stall: (path) => path.startsWith('/img/'), waitUntil: 'domcontentloaded' });
    try {
      const progress = g.page.locator('.zel_progress');
      await progress.waitFor({ state: 'attached' });
      await g.page.waitForFunction(() => getComputedStyle(document.querySelector('#zq_wrapper0')).visibility === 'visible');
      const startedAfter = await g.page.evaluate(() => performance.now() - performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd);
      assert.ok(startedAfter >= 450 && startedAfter < 1500, `started ${Math.round(startedAfter)} ms after the page`);
      assert.equal(await g.page.textContent('.zel_progtext'), 'Now Reading.... 100 %');
      assert.equal(await g.page.evaluate(() => document.querySelector('#zq_wrapper0').parentElement.id), 'zq_wrapper0mama');
      await waitIdle(g.page);
      assert.equal(await progress.count(), 0, 'the progress box is gone after the first transition');
      g.expectClean();
    } finally {
      await g.close();
    }
  });
});
