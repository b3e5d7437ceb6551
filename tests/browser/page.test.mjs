// The page around the slider: phones, the order in which pictures arrive, deep links, fullscreen
// and the slide show's pause button.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { advanceUntil, checkGallery, haveGalleryTool, launchBrowser, makeGallery, selectAndWait, slideState, waitIdle } from './lib/gallery.mjs';

const PHONE = { width: 390, height: 844 };

describe('page', { skip: !haveGalleryTool && 'make_test_gallery is not built', concurrency: 2 }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  const withGallery = (dir, options, body) => checkGallery(browser, dir, options, body);

  test('on a phone the command-line design fills the width at scale 1 with finger-sized controls, next button in view, half-size pictures', async () =>
    withGallery(await makeGallery('phone', { pictures: 5, template: 'sample40_modern', args: ['--demo-photos'] }), { viewport: PHONE, touch: true }, async (page) => {
      await waitIdle(page);
      const layout = await page.evaluate(() => {
        const size = (el) => [Math.round(el.getBoundingClientRect().width), Math.round(el.getBoundingClientRect().height)];
        const next = document.querySelector('.zq_navi_next').getBoundingClientRect();
        const slides = document.querySelector('.zq_slides').getBoundingClientRect();
        return {
          scale: window.visualViewport.scale,
          pageWidth: document.documentElement.scrollWidth,
          gallery: size(document.querySelector('#zq_wrapper0')),
          controls: [...document.querySelectorAll('.zq_navi_btn, .zq_ctrl_btn, #control_body li')].map(size),
          nextInView: next.left >= slides.left && next.right <= slides.right,
          picture: document.querySelector('.zq_slides img').currentSrc.replace(/.*\//, ''),
        };
      });
      assert.equal(layout.scale, 1);
      assert.equal(layout.pageWidth, PHONE.width, 'nothing sticks out sideways');
      assert.ok(layout.gallery[0] >= PHONE.width - 24, `the gallery fills the width: ${layout.gallery}`);
      assert.ok(Math.abs(layout.gallery[1] - (layout.gallery[0] * 2) / 3) <= 1, `3:2 pictures: ${layout.gallery}`);
      assert.ok(layout.controls.length >= 8);
      for (const [w, h] of layout.controls) assert.ok(w >= 44 && h >= 44, `a control of ${w} x ${h}`);
      assert.ok(layout.nextInView, 'the next button is there without a first tap');
      assert.equal(layout.picture, 'img1@0.5x.jpg');
    }));

  test('the first picture is fetched first and the gallery shows it while the others are still loading', async () => {
    const dir = await makeGallery('first-picture', { pictures: 6 });
    const requested = [];
    const stall = (path) => {
      requested.push(path);
      return path.startsWith('/img/img') && path !== '/img/img1.jpg';
    };
    await withGallery(dir, { stall, waitUntil: 'domcontentloaded' }, async (page) => {
      await page.waitForFunction(() => document.querySelector('#zq_wrapper0').hasAttribute('aria-roledescription'), null, { timeout: 10000 });
      const first = await page.evaluate(() => {
        const img = document.querySelector('.zq_slides img');
        return { complete: img.complete && img.naturalWidth > 0, priority: img.getAttribute('fetchpriority') };
      });
      assert.deepEqual(first, { complete: true, priority: 'high' });
      const slides = () => requested.filter((p) => p.startsWith('/img/img'));
      await until(() => slides().length > 1);
      assert.equal(slides()[0], '/img/img1.jpg', `request order: ${slides()}`);
    });
  });

  // The first picture's box and whether the gallery is in view; the other slides and the strip must not be.
  const firstPicture = (page) => page.evaluate(() => {
    const wrapper = document.querySelector('#zq_wrapper0');
    const img = wrapper.querySelector('.zq_slides img');
    const box = img.getBoundingClientRect();
    const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility === 'visible';
    return {
      box: [box.x, box.y, box.width, box.height].map(Math.round),
      complete: img.complete && img.naturalWidth > 0,
      inView: shown(img) && Number(getComputedStyle(wrapper).opacity) === 1,
      othersShown: [...wrapper.querySelectorAll('.zq_slides li + li img, .zq_thumb img')].filter(shown).length,
    };
  });
  const until = async (condition) => {
    for (const end = Date.now() + 15000; !condition(); await new Promise((resolve) => setTimeout(resolve, 20))) {
      if (Date.now() > end) throw new Error(`still false after 15 s: ${condition}`);
    }
  };
  const nearly = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 1);

  for (const [name, options, view] of [
    ['fixed size, thumbnails, loading bar', { pictures: 3, set: { ProgressBar: true } }, { viewport: { width: 1000, height: 600 } }],
    ['command-line design, phone', { pictures: 3, template: 'sample40_modern' }, { viewport: PHONE, touch: true }],
    ['command-line design, short window', { pictures: 3, template: 'sample40_modern' }, { viewport: { width: 1000, height: 600 } }],
  ]) {
    test(`${name}: the page shows the first picture before the scripts arrive, where the slider keeps it without a flash`, async () => {
      const dir = await makeGallery(`before-scripts-${name.replace(/\W+/g, '-')}`, options);
      const stall = (path) => path.startsWith('/js/');
      let early;
      await withGallery(dir, { ...view, stall, waitUntil: 'domcontentloaded' }, async (page) => {
        await page.waitForFunction(() => document.querySelector('.zq_slides img').complete);
        early = await firstPicture(page);
        assert.equal(early.inView && early.complete, true, 'the first picture is in view');
        assert.equal(early.othersShown, 0);
      });
      await withGallery(dir, { ...view, waitUntil: 'domcontentloaded' }, async (page) => {
        const hidden = await page.evaluate(() => new Promise((resolve) => {
          const wrapper = document.querySelector('#zq_wrapper0');
          const seen = [];
          const sample = () => {
            const style = getComputedStyle(wrapper);
            seen.push(style.visibility === 'visible' ? Number(style.opacity) : 0);
            if (wrapper.querySelector('.zq_slides[aria-busy="false"]') || seen.length > 2000) resolve(seen.filter((o) => o < 1).length);
            else requestAnimationFrame(sample);
          };
          sample();
        }));
        assert.equal(hidden, 0, 'frames in which the gallery was not fully shown');
        const started = await firstPicture(page);
        assert.ok(nearly(started.box, early.box), `before the scripts ${early.box}, after the start ${started.box}`);
      });
    });
  }

  test('the scripts are asked for once the first picture has arrived, or 3 s later when it does not', async () => {
    const dir = await makeGallery('scripts-after-picture', { pictures: 2 });
    const requested = [];
    const stall = (path) => {
      requested.push(path);
      return path === '/img/img1.jpg' || path.startsWith('/js/');
    };
    const scriptAsked = () => requested.some((path) => path.startsWith('/js/'));
    await withGallery(dir, { stall, waitUntil: 'domcontentloaded' }, async (page) => {
      await page.clock.runFor(1000);
      assert.equal(scriptAsked(), false, `asked for while the picture loads: ${requested}`);
      await page.clock.runFor(2200);
      await until(scriptAsked);
    });
  });

  test('a visit linked to a slide does not show the first one before the slider starts there', async () =>
    withGallery(await makeGallery('linked-start', { pictures: 3 }), { hash: '#2', stall: (path) => path.startsWith('/js/'), waitUntil: 'domcontentloaded' }, async (page) => {
      await page.waitForFunction(() => document.querySelector('.zq_slides img').complete);
      assert.equal((await firstPicture(page)).inView, false);
    }));

  test('#3 opens slide 3; moving replaces the address instead of adding history', async () =>
    withGallery(await makeGallery('deeplink', { pictures: 4 }), { hash: '#3' }, async (page) => {
      await waitIdle(page);
      assert.deepEqual((await slideState(page)).shown, [2]);
      const before = await page.evaluate(() => history.length);
      await selectAndWait(page, '.zq_thumb li:nth-child(4)');
      assert.equal(await page.evaluate(() => location.hash), '#4');
      assert.equal(await page.evaluate(() => history.length), before);
      await page.evaluate(() => {
        location.hash = '#1';
      });
      await page.waitForFunction(() => document.querySelector('.zq_thumb li').getAttribute('aria-selected') === 'true');
      await waitIdle(page);
      assert.deepEqual((await slideState(page)).shown, [0]);
    }));

  test('the fullscreen button puts the gallery on the whole screen and back', async () =>
    withGallery(await makeGallery('fullscreen', { pictures: 2 }), {}, async (page) => {
      await waitIdle(page);
      const state = () => page.evaluate(() => ({
        element: document.fullscreenElement?.id ?? null,
        pressed: document.querySelector('.zq_fullscreen').getAttribute('aria-pressed'),
      }));
      // The button follows the fullscreenchange event, which the browser sends a frame after it
      // changes document.fullscreenElement; wait for the event's own effect, not the element.
      const changed = () => page.waitForFunction(() => {
        const pressed = document.querySelector('.zq_fullscreen').getAttribute('aria-pressed');
        return pressed === String(document.fullscreenElement !== null);
      });
      await page.click('.zq_fullscreen');
      await page.waitForFunction(() => document.fullscreenElement !== null);
      await changed();
      assert.deepEqual(await state(), { element: 'zq_wrapper0', pressed: 'true' });
      await page.click('.zq_fullscreen');
      await page.waitForFunction(() => document.fullscreenElement === null);
      await changed();
      assert.deepEqual(await state(), { element: null, pressed: 'false' });
    }));

  test('a running slide show has a pause button that stops it and plays it again', async () =>
    withGallery(await makeGallery('pause', { pictures: 3, set: { AutoSlideShow: true, SlideshowInterval: 0.5 } }), {}, async (page) => {
      await waitIdle(page);
      const button = page.locator('.zq_playpause');
      assert.equal(await button.getAttribute('aria-label'), 'Pause slide show');
      assert.ok(await button.isVisible());
      await button.click();
      assert.equal(await button.getAttribute('aria-label'), 'Play slide show');
      await waitIdle(page);
      const scheduled = () => page.evaluate(() => {
        const slider = $('#zq_wrapper0').data('zelslider');
        return { running: slider.slideshow, timer: slider.slideShow.timer !== null };
      });
      assert.deepEqual(await scheduled(), { running: false, timer: false }, 'no next slide is scheduled while paused');
      const paused = (await slideState(page)).shown[0];
      await button.click();
      assert.equal(await button.getAttribute('aria-label'), 'Pause slide show');
      await advanceUntil(page, (n) => !document.querySelectorAll('.zq_slides > ul > li')[n].classList.contains('active'), paused);
    }));
});
