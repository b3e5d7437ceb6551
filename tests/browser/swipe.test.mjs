// Swiping the slides by touch and by mouse drag.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { haveGalleryTool, launchBrowser, makeGallery, openGallery, slideState, waitIdle } from './lib/gallery.mjs';

async function slideCentre(page) {
  const box = await page.locator('.zq_slides').boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function touchSwipe(page, dx) {
  const cdp = await page.context().newCDPSession(page);
  const { x, y } = await slideCentre(page);
  const touch = (type, px) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: px === null ? [] : [{ x: px, y }] });
  await touch('touchStart', x);
  for (let i = 1; i <= 5; i++) await touch('touchMove', x + (dx * i) / 5);
  await touch('touchEnd', null);
  await cdp.detach();
}

async function mouseDrag(page, dx) {
  const { x, y } = await slideCentre(page);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y, { steps: 5 });
  await page.mouse.up();
}

async function swipeAndWait(page, swipe, dx) {
  await swipe(page, dx);
  await page.waitForFunction(() => document.querySelector('.zq_slides').getAttribute('aria-busy') === 'true');
  await waitIdle(page);
  return (await slideState(page)).shown;
}

describe('swiping', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  for (const [name, swipe, touch] of [['touch', touchSwipe, true], ['mouse drag', mouseDrag, false]]) {
    test(`${name}: to the left shows the next slide, to the right the previous one`, async () => {
      const dir = await makeGallery(`swipe-${touch ? 'touch' : 'mouse'}`, { pictures: 3, set: { MouseEmulateFlick: false } });
      const g = await openGallery(browser, dir, { touch });
      try {
        await waitIdle(g.page);
        assert.deepEqual(await swipeAndWait(g.page, swipe, -120), [1]);
        assert.deepEqual(await swipeAndWait(g.page, swipe, -120), [2]);
        assert.deepEqual(await swipeAndWait(g.page, swipe, 120), [1]);
        g.expectClean();
      } finally {
        await g.close();
      }
    });
  }
});
