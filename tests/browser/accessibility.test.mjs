// Keyboard and screen-reader use of the galleries, and axe-core's WCAG checks on every controller
// type and on the command line's design.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { galleriesInBrowser, haveGalleryTool, waitIdle } from './lib/gallery.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What has the keyboard focus: a short description of the focused element.
function focused(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    return el.getAttribute('aria-label') || el.className || el.tagName;
  });
}

describe('accessibility', { skip: !haveGalleryTool && 'make_test_gallery is not built', concurrency: 2 }, () => {
  const withGallery = galleriesInBrowser();

  for (const [kind, controllerType, list] of [['thumbnail', 0, '.zq_thumb li'], ['number', 1, '#control_body li']]) {
    test(`${kind} controller: previous/next come first, then one Tab stop whose arrow keys select slides`, () =>
      withGallery(`roving-${kind}`, { pictures: 5, set: { ControllerType: controllerType, AutoHideCtrl: false } }, async (page) => {
        const stops = [];
        for (let i = 0; i < 5; i++) {
          await page.keyboard.press('Tab');
          stops.push(await focused(page));
        }
        assert.deepEqual(stops.slice(0, 4), ['Previous', 'Next', 'Fullscreen', kind === 'thumbnail' ? '1' : '1 / 5']);
        assert.notEqual(stops[4], stops[3], 'the other entries are no Tab stops');
        await page.keyboard.press('Shift+Tab');
        for (const key of ['ArrowRight', 'ArrowRight', 'End', 'ArrowLeft']) await page.keyboard.press(key);
        await page.waitForFunction((sel) => document.querySelectorAll(sel)[3].getAttribute('aria-selected') === 'true', list);
        const tabStops = await page.$$eval(list, (lis) => lis.map((li) => li.tabIndex));
        assert.deepEqual(tabStops, [-1, -1, -1, 0, -1]);
        assert.equal(await page.evaluate((sel) => document.activeElement === document.querySelectorAll(sel)[3], list), true);
      }));
  }

  test('slide changes are announced politely with number and caption; arrows work from the page itself', () =>
    withGallery('announce', { pictures: 3, picture: { 2: { Title: 'Harbour' } } }, async (page) => {
      const live = page.locator('[aria-live="polite"]');
      assert.equal(await live.textContent(), '', 'opening the page announces nothing');
      await page.evaluate(() => document.activeElement.blur());
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => document.querySelector('[aria-live]').textContent !== '');
      assert.equal(await live.textContent(), '2 / 3: Harbour');
      await waitIdle(page);
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => document.querySelector('[aria-live]').textContent === '3 / 3');
      await page.keyboard.press('Alt+ArrowLeft');
      assert.equal(await live.textContent(), '3 / 3', 'a modified arrow is left to the browser');
    }));

  // Each gallery as a visitor finds it and after a move, so that controls shown later are checked too.
  const designs = [
    ['thumbnails', { set: { ControllerType: 0 } }],
    ['numbers', { set: { ControllerType: 1, AutoHideCtrl: false } }],
    ['dots', { set: { ControllerType: 2, AutoHideCtrl: false } }],
    ['no controller', { set: { ControllerType: 3, AutoSlideShow: true, SlideshowInterval: 30 } }],
    ['command-line design', { template: 'sample40_modern' }],
  ];
  for (const [name, options] of designs) {
    test(`axe-core finds no WCAG violation: ${name}`, () =>
      withGallery(`axe-${name.replace(/ /g, '-')}`, { pictures: 4, picture: { 1: { Title: 'Sea', Memo: 'calm' } }, ...options }, async (page) => {
        await page.addScriptTag({ content: axeSource });
        const audit = () => page.evaluate(async () => {
          const result = await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] });
          return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        });
        assert.deepEqual(await audit(), []);
        await page.hover('.zq_slides');
        await page.keyboard.press('Tab');
        await page.keyboard.press('ArrowRight');
        await waitIdle(page);
        assert.deepEqual(await audit(), [], 'after a move');
      }));
  }
});
