// zelgallery end to end: real photos in, a gallery out that opens in headless Chromium cleanly;
// projects written and described; one-picture conversion; errors that name what is wrong.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

const zelgallery = process.env.ZELGALLERY;
const photos = '/usr/share/backgrounds/mate/nature';
const require = createRequire(new URL('../browser/package.json', import.meta.url));
const { chromium } = require('playwright-core');

function run(...args) {
  const r = spawnSync(zelgallery, args, { encoding: 'utf8' });
  return { code: r.status, out: r.stdout, err: r.stderr };
}

function pictureFolder(names) {
  const dir = mkdtempSync(join(tmpdir(), 'zel-cli-'));
  const input = join(dir, 'photos');
  mkdirSync(input);
  for (const name of names) copyFileSync(join(photos, name), join(input, name));
  writeFileSync(join(input, 'notes.txt'), 'not a picture');
  return { dir, input };
}

function listFiles(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? listFiles(join(folder, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);
}

test('build of a folder writes a gallery that references exactly its pictures and opens cleanly', async () => {
  const { dir, input } = pictureFolder(['Aqua.jpg', 'Dune.jpg', 'Garden.jpg']);
  const out = join(dir, 'gallery');
  const r = run('build', input, '-o', out, '--controller', 'num', '--effect', 'fade', '--title', 'Trip');
  assert.equal(r.code, 0, r.err);
  assert.equal(r.out.trim(), join(out, 'index.html'));

  const page = readFileSync(join(out, 'index.html'), 'utf8');
  const referenced = [...page.matchAll(/src="(img\/[^"]+)"/g)].map((m) => m[1]).sort();
  const written = listFiles(join(out, 'img')).map((f) => `img/${f}`).sort();
  assert.deepEqual(referenced, written);
  assert.deepEqual(written, ['img/img1.jpg', 'img/img2.jpg', 'img/img3.jpg', 'img/thumb/1.jpg', 'img/thumb/2.jpg', 'img/thumb/3.jpg']);

  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
  });
  try {
    const tab = await browser.newPage();
    const problems = [];
    tab.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
    tab.on('pageerror', (e) => problems.push(String(e)));
    await tab.goto(pathToFileURL(join(out, 'index.html')).href);
    await tab.waitForFunction(() => getComputedStyle(document.querySelector('#zq_wrapper0')).opacity === '1');
    assert.equal(await tab.title(), 'Trip');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('build starts from the command-line design unless a template or project says otherwise', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg', 'Dune.jpg']);
  const page = (name, ...args) => {
    const out = join(dir, name);
    const r = run('build', input, '-o', out, '--quiet', ...args);
    assert.equal(r.code, 0, r.err);
    return readFileSync(join(out, 'index.html'), 'utf8');
  };
  const modern = page('modern', '--lang', 'de');
  assert.match(modern, /width:1200, height:800,/);
  assert.match(modern, /responsive:true,/);
  assert.match(modern, /<html lang="de">/);
  const factory = page('factory', '--template', 'sample01_thumb', '--slideshow', '2.5', '--responsive');
  assert.match(factory, /width:720, height:270,/);
  assert.match(factory, /autoslideshow:true, slideshow_interval:2500,/);
  assert.match(factory, /responsive:true,/);
  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input, '--size', '640x360').code, 0);
  assert.match(page('project', project, '--no-responsive'), /width:640, height:360,[\s\S]*responsive:false,/);

  const listing = run('templates');
  assert.equal(listing.code, 0, listing.err);
  const rows = listing.out.trimEnd().split('\n');
  assert.equal(rows.length, 25);
  assert.match(rows.find((r) => r.startsWith('*')), /sample40_modern/, 'the default is marked');
  assert.ok(rows.every((r) => /^[* ] sample\d\d_\S+\s+\S+\s+\S.*$/.test(r)), 'stem, caption and description on every row');
});

test('new and info describe what was written', () => {
  const { dir, input } = pictureFolder(['Wood.jpg', 'Blinds.jpg']);
  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input, '--size', '640x360', '--controller', 'dot', '--template', 'sample05_thumb').code, 0);
  const r = run('info', '--json', project, join(input, 'Wood.jpg'));
  assert.equal(r.code, 0, r.err);
  const [proj, picture] = JSON.parse(r.out);
  assert.equal(proj.kind, 'project');
  assert.equal(proj.settings.ImageWidth, 640);
  assert.equal(proj.settings.ControllerType, 2, 'options apply after the template');
  assert.equal(proj.settings.PrevArrowFile, '01-prev.png', 'the template applies');
  assert.deepEqual(proj.pictures.map((p) => p.title).sort(), ['Blinds', 'Wood']);
  assert.deepEqual(proj.pictures[0].crop, [0, 0, 0, 0]);
  assert.equal(picture.kind, 'picture');
  assert.equal(picture.format, 'JPEG');
  assert.ok(picture.width > 0 && picture.height > 0);

  const missing = run('info', '--json', join(dir, 'nothing.jpg'));
  assert.equal(missing.code, 1);
  assert.ok(JSON.parse(missing.out)[0].error);
});

test('convert writes exactly the size asked for', () => {
  const { dir } = pictureFolder([]);
  const out = join(dir, 'one.png');
  assert.equal(run('convert', join(photos, 'Aqua.jpg'), out, '--size', '100x50', '--angle', '90').code, 0);
  const png = readFileSync(out);
  assert.equal(png.readUInt32BE(16), 100);
  assert.equal(png.readUInt32BE(20), 50);
  const bad = run('convert', join(photos, 'Aqua.jpg'), out, '--size', '100x50', '--crop', '0,0,99999,10');
  assert.equal(bad.code, 1);
  assert.match(bad.err, /--crop/);
});

test('errors name the option, the file and the reason', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  const cases = [
    { args: ['build', input, '--bogus'], code: 2, message: /bogus/ },
    { args: ['build', input, '--effect', 'spin'], code: 1, message: /--effect.*spin/ },
    { args: ['build', join(dir, 'absent')], code: 1, message: /absent: no such file or folder/ },
    { args: ['frobnicate'], code: 2, message: /usage/ },
    { args: ['build', input, '--slideshow', '0'], code: 1, message: /--slideshow.*'0'/ },
    { args: ['build', input, '--responsive', '--no-responsive'], code: 1, message: /exclude each other/ },
    { args: ['build', input, '--lang', 'en"x'], code: 1, message: /--lang/ },
  ];
  for (const c of cases) {
    const r = run(...c.args);
    assert.equal(r.code, c.code, c.args.join(' '));
    assert.match(r.err, c.message);
  }
  writeFileSync(join(input, 'broken.jpg'), 'not a jpeg at all');
  const broken = run('build', input, '-o', join(dir, 'g'), '--threads', '1');
  assert.equal(broken.code, 1);
  assert.match(broken.err, /broken\.jpg: /);
  assert.match(broken.err, /no page was written/);
});
