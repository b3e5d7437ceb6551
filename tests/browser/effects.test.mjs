// Every transition effect runs to completion and leaves exactly the new slide on show.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  TRANSIT_INDEX, haveGalleryTool, lastTransitionMs, launchBrowser, makeGallery, openGallery, selectAndWait, slideAt, slideState, waitIdle,
} from './lib/gallery.mjs';

const EFFECTS = ['fade', 'shift', 'door', 'stripe', 'cube', 'dropblock', 'popblock', 'foldscreenh', 'foldscreenv',
  'shiftscreen', 'divparts', 'divpartsh', 'divcorner', 'none'];

// Forward, backward (shiftscreen and the divparts family differ by direction) and a jump.
const MOVES = [1, 0, 2];

// Points of the slide area away from the buttons at its sides.
const PROBES = [[0.25, 0.2], [0.5, 0.5], [0.75, 0.85], [0.15, 0.9]];

describe('transition effects', { skip: !haveGalleryTool && 'make_test_gallery is not built', concurrency: 3 }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  for (const effect of EFFECTS) {
    test(`${effect}: each transition ends with only the new slide shown and no cells left`, async () => {
      const dir = await makeGallery(`effect-${effect}`, { pictures: 3, set: { TransitIndex: TRANSIT_INDEX[effect] } });
      const g = await openGallery(browser, dir);
      try {
        await waitIdle(g.page);
        for (const n of MOVES) {
          await selectAndWait(g.page, `.zq_thumb li:nth-child(${n + 1})`);
          const state = await slideState(g.page);
          assert.deepEqual(state, { shown: [n], cells: 0, effect }, `after moving to slide ${n}`);
          for (const [fx, fy] of PROBES) assert.equal(await slideAt(g.page, fx, fy), n, `picture on top at ${fx}, ${fy}`);
        }
        g.expectClean();
      } finally {
        await g.close();
      }
    });
  }

  test('slideall: the strip moves so that the new slide fills the slide area', async () => {
    const dir = await makeGallery('effect-slideall', { pictures: 3, set: { TransitIndex: TRANSIT_INDEX.slideall } });
    const g = await openGallery(browser, dir);
    try {
      await waitIdle(g.page);
      for (const n of MOVES) {
        await selectAndWait(g.page, `.zq_thumb li:nth-child(${n + 1})`);
        assert.equal((await slideState(g.page)).effect, 'slideall');
        for (const [fx, fy] of PROBES) assert.equal(await slideAt(g.page, fx, fy), n, `picture on top at ${fx}, ${fy}`);
      }
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  test('only door, dropblock, popblock, stripe and cube have inverted forms', async () => {
    const g = await openGallery(browser, await makeGallery('inverted', { pictures: 2, set: { TransitDuration: 2 } }));
    try {
      await waitIdle(g.page);
      // Inverted variant 1 of each effect; the cells show the old picture only where inversion exists.
      for (const [effect, shows] of [['shift', 'img2'], ['foldscreenv', 'img2'], ['door', 'img1'], ['stripe', 'img2']]) {
        const picture = await g.page.evaluate((effect) => {
          history.replaceState(null, '', location.pathname);
          $('#zq_wrapper0').zelslider('destroy').zelslider({ width: 720, height: 270, effectgrp: [effect], effectseq: [-1, -1] });
          return new Promise((resolve) => {
            const poll = () => {
              if ($('#zq_wrapper0').data('zelslider').state !== 'none') return requestAnimationFrame(poll);
              document.querySelector('.zq_thumb li:nth-child(2)').click();
              const cell = document.querySelector('.zq_slides .dispcell');
              return resolve(/img\/(img\d)\.jpg/.exec(cell.style.backgroundImage)[1]);
            };
            poll();
          });
        }, effect);
        assert.equal(picture, shows, `${effect}: the cells show ${shows}`);
      }
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  test('visitors who ask for reduced motion get short fades', async () => {
    const dir = await makeGallery('reduced-motion', { pictures: 2, set: { TransitIndex: TRANSIT_INDEX.dropblock, TransitDuration: 2 } });
    const g = await openGallery(browser, dir, { reducedMotion: 'reduce' });
    try {
      await waitIdle(g.page);
      await selectAndWait(g.page, '.zq_thumb li:nth-child(2)');
      const took = await lastTransitionMs(g.page);
      assert.ok(took < 1500, `the transition took ${took} ms of its 2000`);
      assert.deepEqual(await slideState(g.page), { shown: [1], cells: 0, effect: 'fade' });
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  // A page that shows its first picture before the slider starts is not faded; one linked to a slide is.
  test('the first transition fades the whole gallery in when the page has not shown it', async () => {
    const dir = await makeGallery('first-fade', { pictures: 2, set: { TransitIndex: TRANSIT_INDEX.door } });
    const g = await openGallery(browser, dir, { waitUntil: 'domcontentloaded', hash: '#1' });
    try {
      // Sampled in the page on every frame, so a slow test process cannot miss the fade.
      const opacities = await g.page.evaluate(
        () =>
          new Promise((resolve) => {
            const el = document.querySelector('#zq_wrapper0');
            const seen = [];
            const sample = () => {
              const style = getComputedStyle(el);
              if (style.visibility === 'visible') seen.push(Number(style.opacity));
              if ((seen.length > 0 && seen.at(-1) >= 1) || seen.length > 2000) resolve(seen);
              else requestAnimationFrame(sample);
            };
            sample();
          }),
      );
      assert.ok(opacities.some((o) => o > 0.05 && o < 0.95), `the gallery fades in gradually: ${opacities.join(' ')}`);
      assert.equal(opacities.at(-1), 1);
      await waitIdle(g.page);
      assert.deepEqual(await slideState(g.page), { shown: [0], cells: 0, effect: 'first' });
      g.expectClean();
    } finally {
      await g.close();
    }
  });
});
