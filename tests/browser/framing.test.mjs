// Letterboxed pictures and double-size copies as the browser shows them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { haveGalleryTool, launchBrowser, makeGallery, openGallery, selectAndWait, waitIdle } from './lib/gallery.mjs';

// One row of the slide area as rendered: [r, g, b] per CSS pixel, read back from a screenshot.
async function renderedRow(page, fy) {
  const box = await page.locator('.zq_slides').boundingBox();
  const png = await page.screenshot({ clip: box });
  return page.evaluate(async ([data, fy]) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.width;
    canvas.height = img.height;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const y = Math.round((img.height - 1) * fy);
    const pixels = context.getImageData(0, y, img.width, 1).data;
    return Array.from({ length: img.width }, (_, x) => [pixels[4 * x], pixels[4 * x + 1], pixels[4 * x + 2]]);
  }, [png.toString('base64'), fy]);
}

const isBackground = ([r, g, b]) => Math.abs(r - 0x20) <= 6 && Math.abs(g - 0x40) <= 6 && Math.abs(b - 0x80) <= 6;

describe('framing', { skip: !haveGalleryTool && 'make_test_gallery is not built' }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  test('--fit shows a portrait whole, between bands of the page background', async () => {
    // The landscape demo photos turned a quarter: portraits about 1.6 times taller than wide.
    const dir = await makeGallery('fit-portrait', { pictures: 2, set: { BackGroundColorHex: '204080', Responsive: false }, args: ['--fit', 'colour', '--turn', '90'] });
    const g = await openGallery(browser, dir, { viewport: { width: 1000, height: 700 } });
    try {
      await waitIdle(g.page);
      const height = 270;
      for (const fy of [0.02, 0.5, 0.98]) {
        const row = await renderedRow(g.page, fy);
        assert.equal(row.length, 720);
        const first = row.findIndex((p) => !isBackground(p));
        const last = row.length - 1 - [...row].reverse().findIndex((p) => !isBackground(p));
        // The photo keeps its full height at the top and bottom rows too: nothing of it is cut.
        const width = last - first + 1;
        assert.ok(width > height / 2 && width < height, `picture ${width} px wide at ${fy} (${first}..${last})`);
        assert.ok(Math.abs(first - (719 - last)) <= 3, `bands of equal width: ${first} and ${719 - last}`);
      }
      g.expectClean();
    } finally {
      await g.close();
    }
  });

  test('a high-density screen loads the double-size copies, also for the cells of an effect', async () => {
    const dir = await makeGallery('hidpi', { pictures: 3, set: { TransitIndex: 5, Responsive: false }, args: ['--hidpi'] });
    for (const [scale, suffix] of [[2, '@2x.jpg'], [1, '.jpg']]) {
      const g = await openGallery(browser, dir, { deviceScaleFactor: scale });
      try {
        await waitIdle(g.page);
        await selectAndWait(g.page, '.zq_thumb li:nth-child(2)');
        await selectAndWait(g.page, '.zq_thumb li:nth-child(3)');
        const chosen = await g.page.evaluate(() => [...document.querySelectorAll('.zq_slides img, .zq_thumb img')]
          .map((img) => new URL(img.currentSrc).pathname.replace(/.*\/img\//, '')));
        assert.deepEqual(chosen, ['img1', 'img2', 'img3', 'thumb/1', 'thumb/2', 'thumb/3'].map((n) => n + suffix), `device scale ${scale}`);
        const requested = await g.page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
        const other = scale === 2 ? /\/img\d\.jpg$|\/thumb\/\d\.jpg$/ : /@2x/;
        assert.deepEqual(requested.filter((p) => other.test(p)), [], `nothing of the other size fetched at scale ${scale}`);
        g.expectClean();
      } finally {
        await g.close();
      }
    }
  });
});
