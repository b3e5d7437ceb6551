// The help pages the program opens with F1: each exists, shows its pictures, links only to pages
// that exist, fits a phone's width without sideways scrolling and passes axe-core's WCAG checks.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from './lib/gallery.mjs';

const helpDir = process.env.ZEL_HELP_DIR ?? '';
const shotDir = process.env.ZEL_SCREENSHOT_DIR ?? '';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// The pages the desktop program asks for: F1 on the picture list, on the details panel, in the crop
// dialog and in the design settings dialog.
const f1Pages = ['tutorial01.html', 'tutorial02.html', 'tutorial03.html', 'setting.html'];
const viewports = { desktop: { width: 1100, height: 800 }, phone: { width: 390, height: 844 } };

describe('help pages', { skip: !existsSync(helpDir) && 'the help folder is not built (ZEL_HELP_DIR)' }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());

  test('every page F1 opens is there', () => {
    for (const page of f1Pages) assert.ok(existsSync(join(helpDir, page)), page);
  });

  const pages = existsSync(helpDir) ? readdirSync(helpDir).filter((f) => f.endsWith('.html')) : [];
  for (const name of pages) {
    for (const [size, viewport] of Object.entries(viewports)) {
      test(`${name} at ${size} width: pictures shown, links whole, no sideways scrolling, no axe violations`, async () => {
        const context = await browser.newContext({ viewport, isMobile: size === 'phone', hasTouch: size === 'phone' });
        try {
          const page = await context.newPage();
          await page.goto(pathToFileURL(join(helpDir, name)).href, { waitUntil: 'load' });
          const broken = await page.$$eval('img', (imgs) => imgs.filter((i) => !i.complete || i.naturalWidth === 0).map((i) => i.src));
          assert.deepEqual(broken, [], 'every picture loads');
          const targets = await page.$$eval('a[href]', (links) => links.map((a) => a.getAttribute('href')).filter((h) => !/^[a-z]+:/.test(h)));
          for (const target of targets) assert.ok(existsSync(join(helpDir, target.split('#')[0])), `link to ${target}`);
          const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
          assert.ok(overflow <= 0, `the page is ${overflow} px wider than the window`);
          await page.addScriptTag({ content: axeSource });
          const result = await page.evaluate(() => window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }));
          assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.length}`), []);
          if (shotDir) await page.screenshot({ path: join(shotDir, `help-${size}-${name.replace('.html', '')}.png`), fullPage: true });
        } finally {
          await context.close();
        }
      });
    }
  }
});
