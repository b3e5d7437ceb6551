#!/usr/bin/env node
// Builds galleries from a few design templates with zelgallery and takes a screenshot of each in
// headless Chromium, to look at the design:  node scripts/gallery-screenshots.mjs [BUILD_DIR]
// BUILD_DIR defaults to build/release; the pictures go to BUILD_DIR/screenshots/.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(root, 'tests/browser/package.json'));
const { chromium } = require('playwright-core');

const buildDir = resolve(process.argv[2] || join(root, 'build/release'));
const outDir = join(buildDir, 'screenshots');
const photos = '/usr/share/backgrounds/mate/nature';
const templates = ['sample01_thumb', 'sample02_num', 'sample07_dot', 'sample12_numh1', 'sample25_col2_thumb', 'sample30_col3_thumb'];

mkdirSync(outDir, { recursive: true });
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
for (const stem of templates) {
  const gallery = join(outDir, stem);
  execFileSync(join(buildDir, 'bin/zelgallery'), ['build', '--quiet', '--template', stem, '--title', 'Nature', '-o', gallery, photos],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  const page = await browser.newPage({ viewport: { width: 1100, height: 760 } });
  await page.goto(pathToFileURL(join(gallery, 'index.html')).href);
  await page.waitForTimeout(2500);
  // Number and dot controllers may hide until the pointer is over the gallery.
  await page.hover('div[id^="zq_wrapper"]');
  await page.waitForTimeout(600);
  await page.screenshot({ path: join(outDir, `${stem}.png`), fullPage: true });
  await page.close();
  console.log(join(outDir, `${stem}.png`));
}
await browser.close();
