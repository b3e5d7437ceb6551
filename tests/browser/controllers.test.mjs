// Controllers, buttons, the request queue and the slide show.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  TRANSIT_INDEX, advanceUntil, galleriesInBrowser, haveGalleryTool, launchBrowser, makeGallery, openGallery, selectAndWait, slideState, waitIdle,
} from './lib/gallery.mjs';

// Records, in order, every slide that becomes current (seen through the controllers' selected tab).
function recordCurrentSlides(page) {
  return page.evaluate(() => {
    window.currentSlides = [];
    const entries = [...document.querySelectorAll('.zq_thumb li, #control_body li')];
    new MutationObserver((records) => {
      for (const r of records) {
        if (r.target.getAttribute('aria-selected') === 'true') window.currentSlides.push(entries.indexOf(r.target));
      }
    }).observe(document.querySelector('#zq_wrapper0'), { subtree: true, attributeFilter: ['aria-selected'] });
  });
}

describe('controllers', { skip: !haveGalleryTool && 'make_test_gallery is not built', concurrency: 2 }, () => {
  const withGallery = galleriesInBrowser();

  test('a thumbnail click or Enter selects its slide and marks the thumbnail active', () =>
    withGallery('thumbs', { pictures: 4 }, async (page) => {
      const active = () => page.$$eval('.zq_thumb img', (imgs) => imgs.map((img) => img.classList.contains('zq_imgactive')));
      assert.deepEqual(await active(), [true, false, false, false]);
      await selectAndWait(page, '.zq_thumb li:nth-child(3)');
      assert.deepEqual((await slideState(page)).shown, [2]);
      assert.deepEqual(await active(), [false, false, true, false]);

      await page.focus('.zq_thumb li:nth-child(4)');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('.zq_thumb li:nth-child(4)').getAttribute('aria-selected') === 'true');
      await waitIdle(page);
      assert.deepEqual((await slideState(page)).shown, [3]);
      assert.deepEqual(await active(), [false, false, false, true]);
    }));

  test('the thumbnail strip snaps to whole thumbnails after a drag and keeps the current one in view', () =>
    withGallery('thumb-strip', { pictures: 12 }, async (page) => {
      const strip = () => page.evaluate(() => {
        const ul = document.querySelector('.zq_thumb ul');
        const pitch = ul.children[0].getBoundingClientRect().width;
        return { first: -parseFloat(getComputedStyle(ul).left) / pitch, visible: Math.floor(720 / pitch) };
      });
      const settled = () => page.waitForFunction(() => !$('.zq_thumb ul').is(':animated')).then(strip);
      const { visible } = await strip();
      assert.equal(visible, 6);
      const box = await page.locator('.zq_thumb').boundingBox();
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + 400, y);
      await page.mouse.down();
      await page.mouse.move(box.x + 400 - 1.5 * 120, y, { steps: 6 });
      await page.mouse.up();
      assert.equal((await settled()).first, 2, 'a drag of 1.5 thumbnails moves by 2');
      assert.deepEqual((await slideState(page)).shown, [0], 'a drag selects nothing');

      await selectAndWait(page, '.zq_thumb li:nth-child(8)');
      assert.equal((await settled()).first, 7 - Math.floor((visible - 1) / 2), 'the current thumbnail is brought near the middle');
    }));

  for (const [kind, controllerType] of [['number', 1], ['dot', 2]]) {
    test(`the ${kind} controller selects slides and previews their thumbnails`, () =>
      withGallery(`${kind}s`, { pictures: 4, set: { ControllerType: controllerType } }, async (page) => {
        const entries = await page.$$('#control_body li');
        assert.equal(entries.length, 4);
        // The factory design hides the controller while the mouse is away from the gallery.
        await page.hover('.zq_slides', { position: { x: 360, y: 200 } });
        await page.waitForFunction(() => !$('#control_body').is(':animated'));
        await entries[2].hover();
        await page.waitForFunction(() => {
          const $box = $('.zq_thumb');
          const pitch = $box.find('img').outerWidth();
          return $box.is(':visible') && $box.css('opacity') === '1' && parseFloat($box.find('ul').css('left')) === -2 * pitch;
        });
        await selectAndWait(page, '#control_body li:nth-child(3)');
        assert.deepEqual((await slideState(page)).shown, [2]);
        const stay = await page.$$eval('#control_body li', (lis) => lis.map((li) => li.classList.contains('stay')));
        assert.deepEqual(stay, [false, false, true, false]);
      }));
  }

  test('the previous button is hidden on the first slide and the next button on the last', () =>
    withGallery('buttons', { pictures: 3, set: { ShowButton: true } }, async (page) => {
      const shown = () => page.evaluate(() => {
        const area = document.querySelector('.zq_slides').getBoundingClientRect();
        return ['.zq_navi_prev', '.zq_navi_next'].map((sel) => {
          const el = document.querySelector(sel);
          const box = el.getBoundingClientRect();
          return getComputedStyle(el).visibility === 'visible' && box.left >= area.left && box.right <= area.right;
        });
      });
      const settled = (expected) => page.waitForFunction(() => !$('.zq_navi_btn').is(':animated')).then(shown)
        .then((state) => assert.deepEqual(state, expected));
      await page.hover('.zq_slides', { position: { x: 360, y: 60 } });
      await settled([false, true]);
      await selectAndWait(page, '.zq_navi_next');
      await settled([true, true]);
      await selectAndWait(page, '.zq_navi_next');
      await settled([true, false]);
      await page.mouse.move(5, 590);
      await settled([false, false]);
    }));

  test('requests during a transition: only the last one is shown, right after it', () =>
    withGallery('queue', { pictures: 4, set: { TransitIndex: TRANSIT_INDEX.fade, TransitDuration: 1 } }, async (page) => {
      await recordCurrentSlides(page);
      // All three in one task, so that a slow machine cannot let the first transition end between them.
      await page.evaluate(() => {
        for (const n of [2, 3, 4]) document.querySelector(`.zq_thumb li:nth-child(${n})`).click();
      });
      await page.waitForFunction(() => window.currentSlides.length === 2);
      await waitIdle(page);
      assert.deepEqual(await page.evaluate(() => window.currentSlides), [1, 3]);
      assert.deepEqual((await slideState(page)).shown, [3]);
    }));

  test('a request for the shown slide withdraws the waiting one; the cut-short slide still shows its description', () =>
    withGallery('queue-withdrawn', { pictures: 3, set: { TransitIndex: TRANSIT_INDEX.fade, TransitDuration: 1 }, picture: { 2: { Title: 'Two', Memo: 'second' } } }, async (page) => {
      await recordCurrentSlides(page);
      await page.evaluate(() => {
        for (const n of [2, 3, 2]) document.querySelector(`.zq_thumb li:nth-child(${n})`).click();
      });
      await page.waitForFunction(() => window.currentSlides.length === 1);
      await waitIdle(page);
      const caption = await page.evaluate(() => {
        const span = document.querySelectorAll('.zq_slides > ul > li')[1].querySelector('span.zq_slides_span');
        const box = span.getBoundingClientRect();
        const area = document.querySelector('.zq_slides').getBoundingClientRect();
        const style = getComputedStyle(span);
        return { shown: style.display !== 'none' && style.visibility === 'visible' && Number(style.opacity) > 0.9, inside: box.top >= area.top && box.bottom <= area.bottom + 1 };
      });
      assert.deepEqual(await page.evaluate(() => window.currentSlides), [1], 'slide 3 was never shown');
      assert.deepEqual((await slideState(page)).shown, [1]);
      assert.deepEqual(caption, { shown: true, inside: true }, 'the description of the cut-short slide is in view');
    }));

  test('a caption over a dot controller at the bottom keeps its words above the dots, which stay in reach', () =>
    withGallery('caption-over-dots', {
      pictures: 3,
      set: { ControllerType: 2, CtrlPosition: 4, AutoHideCtrl: false },
      picture: { 1: { Title: 'Evening light over the harbour, seen from the old lighthouse at the end of the pier' } },
    }, async (page) => {
      await page.waitForFunction(() => Number(getComputedStyle(document.querySelector('span.zq_slides_span')).opacity) === 1);
      const boxes = await page.evaluate(() => {
        const box = (el) => el.getBoundingClientRect();
        const span = document.querySelector('span.zq_slides_span');
        return { words: box(span.querySelector('p')), bar: box(span), dots: box(document.querySelector('#control_body')) };
      });
      assert.ok(boxes.words.bottom <= boxes.dots.top, `words end at ${boxes.words.bottom}, dots start at ${boxes.dots.top}`);
      assert.ok(boxes.dots.bottom <= boxes.bar.bottom + 1 && boxes.dots.top >= boxes.bar.top, 'the dots sit on the caption bar');
      await page.click('#control_body li:nth-child(2)', { timeout: 5000 });
      await page.waitForFunction(() => document.querySelectorAll('#control_body li')[1].getAttribute('aria-selected') === 'true');
    }));

  test('the slide show advances by itself and wraps to the first slide', () =>
    withGallery('slideshow', { pictures: 3, set: { AutoSlideShow: true, SlideshowInterval: 1 } }, async (page) => {
      await recordCurrentSlides(page);
      await advanceUntil(page, () => window.currentSlides.length >= 3);
      assert.deepEqual((await page.evaluate(() => window.currentSlides)).slice(0, 3), [1, 2, 0]);
    }));
});

describe('life cycle', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  test('a second start is ignored; destroy restores the markup and a new start works', async () => {
    const browser = await launchBrowser();
    const g = await openGallery(browser, await makeGallery('lifecycle', { pictures: 3, set: { ControllerType: 1, ShowButton: true } }));
    try {
      await waitIdle(g.page);
      await g.page.evaluate(() => $('#zq_wrapper0').zelslider({ controller: 'num' }));
      assert.equal(await g.page.locator('#control_body').count(), 1);
      const restored = await g.page.evaluate(async () => {
        const page = new DOMParser().parseFromString(await (await fetch(location.href)).text(), 'text/html');
        const $w = $('#zq_wrapper0').zelslider('destroy');
        return $w[0].outerHTML === page.querySelector('#zq_wrapper0').outerHTML;
      });
      assert.ok(restored, 'the gallery block is as the page wrote it');
      await g.page.evaluate(() => $('#zq_wrapper0').zelslider({ controller: 'num', width: 720, height: 270 }));
      await waitIdle(g.page);
      assert.equal(await g.page.locator('#control_body li').count(), 3);
      g.expectClean();
    } finally {
      await g.close();
      await browser.close();
    }
  });
});
