// Slide links and banners.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { haveGalleryTool, launchBrowser, makeGallery, openGallery, selectAndWait, waitIdle } from './lib/gallery.mjs';

describe('links and banners', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  let browser;
  let g;
  before(async () => {
    browser = await launchBrowser();
    const dir = await makeGallery('links', {
      pictures: 4,
      set: { ShowTopic: true, ShowThumbTitle: true },
      picture: {
        1: { Topic: '<b>Sale</b> & more' },
        2: { URL: 'img/img1.jpg', Target: '_blank', Topic: 'New' },
        3: { URL: 'img/thumb/1.jpg', Title: 'a < b' },
      },
    });
    g = await openGallery(browser, dir);
    await waitIdle(g.page);
  });
  after(async () => {
    await g?.close();
    await browser?.close();
  });

  const banners = () => g.page.$$eval('.zq_slides > ul > li', (lis) => lis.map((li) => {
    const banner = li.querySelector('.zq_topicbase');
    if (!banner) return null;
    return { text: banner.textContent, elements: banner.querySelectorAll('b').length, shown: getComputedStyle(banner).display !== 'none', angle: $(banner).zelRotateAngle() };
  }));

  test('banners: slides with a topic carry one, shown turned into the corner, its text kept as text', async () => {
    const list = await banners();
    assert.deepEqual(list.map((b) => b && b.text), ['<b>Sale</b> & more', 'New', null, null]);
    assert.deepEqual(list[0], { text: '<b>Sale</b> & more', elements: 0, shown: true, angle: -45 });
    await selectAndWait(g.page, '.zq_thumb li:nth-child(2)');
    const [first, second] = await banners();
    assert.equal(first.angle, 0, 'the banner of the slide left behind turns back');
    assert.deepEqual(second, { text: 'New', elements: 0, shown: true, angle: -45 });
  });

  test('thumbnail captions show the title as text', async () => {
    assert.equal(await g.page.textContent('.zq_thumb li:nth-child(3) .zq_span_h2'), 'a < b');
  });

  test('the generated style sheet reaches the plug-in\'s classes through the gallery scope', async () => {
    const styles = await g.page.evaluate(() => {
      const css = (sel, prop) => getComputedStyle(document.querySelector(sel))[prop];
      return {
        activeThumb: css('.zq_imgactive', 'boxShadow').includes('rgb(255, 159, 28)'),
        hiddenSlide: css('.zq_slides > ul > li:not(.active)', 'display'),
        caption: css('.zq_span_h2', 'textAlign'),
        banner: css('.zq_topic1', 'backgroundColor') !== 'rgba(0, 0, 0, 0)',
      };
    });
    assert.deepEqual(styles, { activeThumb: true, hiddenSlide: 'none', caption: 'center', banner: true });
  });

  test('a click on a picture opens its link: "#" nothing, "_blank" a new page, otherwise this page', async () => {
    await selectAndWait(g.page, '.zq_thumb li:nth-child(1)');
    const opened = [];
    g.context.on('page', (p) => opened.push(p));
    const before = g.page.url();
    await g.page.click('.zq_slides', { position: { x: 300, y: 100 } });
    await g.page.waitForTimeout(300);
    assert.equal(opened.length, 0, '"#" opens nothing');
    assert.equal(g.page.url(), before);

    await selectAndWait(g.page, '.zq_thumb li:nth-child(2)');
    const popup = g.context.waitForEvent('page');
    await g.page.click('.zq_slides', { position: { x: 300, y: 100 } });
    const newPage = await popup;
    await newPage.waitForLoadState();
    assert.match(newPage.url(), /\/img\/img1\.jpg$/);
    assert.match(g.page.url(), /\/#2$/, 'the gallery stays (at its deep link)');
    await newPage.close();

    await selectAndWait(g.page, '.zq_thumb li:nth-child(3)');
    await Promise.all([g.page.waitForURL(/\/img\/thumb\/1\.jpg$/), g.page.click('.zq_slides', { position: { x: 300, y: 100 } })]);
    g.expectClean();
  });
});
