// zelgallery end to end: real photos in, a gallery out that opens in headless Chromium cleanly;
// projects written and described; one-picture conversion; errors that name what is wrong.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

const zelgallery = process.env.ZELGALLERY;
const photos = '/usr/share/backgrounds/mate/nature';
const require = createRequire(new URL('../browser/package.json', import.meta.url));
const { chromium } = require('playwright-core');

function runIn(env, ...args) {
  const r = spawnSync(zelgallery, args, { encoding: 'utf8', env: { ...process.env, ...env } });
  return { code: r.status, out: r.stdout, err: r.stderr };
}

const run = (...args) => runIn({}, ...args);

function pictureFolder(names) {
  const dir = mkdtempSync(join(tmpdir(), 'zel-cli-'));
  const input = join(dir, 'photos');
  mkdirSync(input);
  for (const name of names) copyFileSync(join(photos, name), join(input, name));
  writeFileSync(join(input, 'notes.txt'), 'not a picture');
  return { dir, input };
}

// The picture addresses a page uses: every src, and every candidate of every srcset.
function pictureReferences(page) {
  const sources = [...page.matchAll(/src="(img\/[^"]+)"/g)].map((m) => m[1]);
  const candidates = [...page.matchAll(/srcset="([^"]+)"/g)].flatMap((m) => m[1].split(', ').map((c) => c.split(' ')[0]));
  return [...new Set([...sources, ...candidates])].sort();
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
  const referenced = pictureReferences(page);
  const written = listFiles(join(out, 'img')).map((f) => `img/${f}`).sort();
  assert.deepEqual(referenced, written);
  // The command line's design is responsive and wide: each picture also at half the size for phones.
  assert.deepEqual(written, [
    'img/img1.jpg', 'img/img1@0.5x.jpg', 'img/img2.jpg', 'img/img2@0.5x.jpg', 'img/img3.jpg', 'img/img3@0.5x.jpg',
    'img/thumb/1.jpg', 'img/thumb/2.jpg', 'img/thumb/3.jpg',
  ]);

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
  const fromProject = page('project', project, '--no-responsive');
  assert.match(fromProject, /width:640, height:360,[\s\S]*responsive:false,/);
  assert.match(fromProject, /body \{background:#161618;\}/, 'new starts from the command line\'s design too');

  const listing = run('templates');
  assert.equal(listing.code, 0, listing.err);
  const rows = listing.out.trimEnd().split('\n');
  assert.equal(rows.length, 25);
  assert.match(rows.find((r) => r.startsWith('*')), /sample40_modern/, 'the default is marked');
  assert.ok(rows.every((r) => /^[* ] sample\d\d_\S+\s+\S+\s+\S.*$/.test(r)), 'stem, caption and description on every row');
});

test('files of a folder that are no pictures are counted, not silently dropped', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  const r = run('build', input, '-o', join(dir, 'gallery'), '--quiet');
  assert.equal(r.code, 0, r.err);
  assert.match(r.err, /photos: 1 file\(s\) skipped, not pictures this program reads/);
});

test('--sort orders the pictures by file name as file managers do, or by when they were taken', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  // Pictures without EXIF dates (convert writes none), so their file times decide the date order.
  const made = ['photo10', 'photo2', 'Photo1'].map((name, i) => {
    const file = join(dir, `${name}.jpg`);
    assert.equal(run('convert', join(input, 'Aqua.jpg'), file, '--size', '64x40').code, 0);
    utimesSync(file, 1700000000 + 1000 * i, 1700000000 + 1000 * i);
    return file;
  });
  const titles = (...args) => {
    const project = join(dir, 'p.zel');
    const r = run('new', project, ...made, ...args);
    assert.equal(r.code, 0, r.err);
    return JSON.parse(run('info', '--json', project).out)[0].pictures.map((p) => p.title);
  };
  assert.deepEqual(titles(), ['photo10', 'photo2', 'Photo1'], 'as given');
  assert.deepEqual(titles('--sort', 'name'), ['Photo1', 'photo2', 'photo10']);
  assert.deepEqual(titles('--sort', 'date'), ['photo10', 'photo2', 'Photo1']);
  utimesSync(made[0], 1800000000, 1800000000);
  assert.deepEqual(titles('--sort', 'date'), ['photo2', 'Photo1', 'photo10']);
  assert.match(run('new', join(dir, 'q.zel'), ...made, '--sort', 'size').err, /--sort: none, name or date expected/);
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
  const duration = run('build', input, '--duration', 'nan');
  assert.equal(duration.code, 1);
  assert.match(duration.err, /--duration.*nan/);
  execFileSync('mkfifo', [join(dir, 'pipe.zel')]);
  const fifo = run('build', join(dir, 'pipe.zel'), '-o', join(dir, 'g'));
  assert.equal(fifo.code, 1);
  assert.match(fifo.err, /pipe\.zel: not a regular file/);
});

test('a build goes on past missing and broken pictures, names each once and exits 1', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg', 'Dune.jpg', 'Garden.jpg', 'Wood.jpg']);
  writeFileSync(join(input, 'Broken.jpg'), 'not a jpeg at all');
  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input).code, 0);
  rmSync(join(input, 'Garden.jpg'));
  for (const threads of ['1', '3']) {
    const out = join(dir, `g${threads}`);
    const r = run('build', project, '-o', out, '--threads', threads);
    assert.equal(r.code, 1, r.err);
    assert.equal(r.out.trim(), join(out, 'index.html'));
    for (const name of ['Broken.jpg', 'Garden.jpg']) {
      const lines = r.err.split('\n').filter((l) => l.includes(name));
      assert.equal(lines.length, 1, r.err);
      assert.equal(lines[0].split(name).length, 2, `the name once: ${lines[0]}`);
    }
    assert.match(r.err, /2 of 5 pictures were not written/);
    // Natural order: Aqua, Broken, Dune, Garden, Wood.
    const page = readFileSync(join(out, 'index.html'), 'utf8');
    const referenced = pictureReferences(page);
    const pictures = ['img1.jpg', 'img1@0.5x.jpg', 'img3.jpg', 'img3@0.5x.jpg', 'img5.jpg', 'img5@0.5x.jpg', 'thumb/1.jpg', 'thumb/3.jpg', 'thumb/5.jpg'];
    assert.deepEqual(referenced, pictures.map((p) => `img/${p}`));
    assert.deepEqual(listFiles(join(out, 'img')).sort(), pictures);
  }
});

test('a second build into a busy folder is refused, and a killed build leaves only whole pictures', async () => {
  const { dir, input } = pictureFolder(readdirSync(photos).filter((n) => n.endsWith('.jpg')));
  const out = join(dir, 'gallery');
  const first = spawn(zelgallery, ['build', input, '-o', out, '--threads', '1'], { env: { ...process.env } });
  let err = '';
  await new Promise((resolve, reject) => {
    first.stderr.on('data', (d) => {
      err += d;
      if (/ 1\/12/.test(err)) resolve();
    });
    first.on('exit', () => reject(new Error(`ended early: ${err}`)));
  });
  const second = run('build', input, '-o', out);
  assert.equal(second.code, 1);
  assert.match(second.err, /busy/);
  const ended = new Promise((resolve) => first.on('exit', resolve));
  first.kill('SIGKILL');
  await ended;
  for (const file of listFiles(join(out, 'img')).filter((f) => f.endsWith('.jpg'))) {
    const bytes = readFileSync(join(out, 'img', file));
    assert.ok(bytes[0] === 0xff && bytes[1] === 0xd8 && bytes.at(-2) === 0xff && bytes.at(-1) === 0xd9, `${file} is whole`);
  }
  const again = run('build', input, '-o', out);
  assert.equal(again.code, 0, again.err);
});

test('file names, the page title and colour texts from a project never run as script', async () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  copyFileSync(join(photos, 'Dune.jpg'), join(input, '<img src=x onerror=window.pwned=1>.jpg'));
  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input, '--template', 'sample01_thumb', '--title', '</title><script>window.pwned=2</script>').code, 0);
  // The factory background colour text of the project replaced by markup (the reader does not check the size field).
  const bytes = readFileSync(project);
  const colour = Buffer.from('\x12BackGroundColorHex\x06\x06FFFFFF', 'latin1');
  const hostile = '000;}</style><script>window.pwned=3</script><style>';
  const at = bytes.indexOf(colour);
  assert.ok(at > 0);
  writeFileSync(project, Buffer.concat([bytes.subarray(0, at), Buffer.from(`\x12BackGroundColorHex\x06${String.fromCharCode(hostile.length)}${hostile}`, 'latin1'), bytes.subarray(at + colour.length)]));
  const out = join(dir, 'gallery');
  const r = run('build', project, '-o', out);
  assert.equal(r.code, 0, r.err);
  assert.match(r.err, /warning: property BackGroundColorHex: /);
  const page = readFileSync(join(out, 'index.html'), 'utf8');
  assert.ok(!page.includes('<script>window.pwned'), page);
  assert.ok(!page.includes('<img src=x'), page);

  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
  });
  try {
    const tab = await browser.newPage();
    await tab.goto(pathToFileURL(join(out, 'index.html')).href);
    await tab.waitForFunction(() => getComputedStyle(document.querySelector('#zq_wrapper0')).opacity === '1');
    assert.equal(await tab.evaluate(() => window.pwned), undefined);
    assert.equal(await tab.title(), '</title><script>window.pwned=2</script>');
    assert.ok((await tab.textContent('.zq_slides')).includes('<img src=x onerror=window.pwned=1>'));
  } finally {
    await browser.close();
  }
});

test('a template brings its design but keeps the project\'s title, names and sizes', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input, '--title', 'Mine', '--size', '640x360', '--html', 'trip.html').code, 0);
  const out = join(dir, 'gallery');
  const r = run('build', project, '-o', out, '--template', 'sample11_thumbh1');
  assert.equal(r.code, 0, r.err);
  const page = readFileSync(join(out, 'trip.html'), 'utf8');
  assert.match(page, /<title>Mine<\/title>/);
  assert.match(page, /<h1 class="zelheader">Mine<\/h1>/, 'the template\'s header design applies');
  assert.match(page, /width:640, height:360/);
});

test('the command line speaks English unless the locale is Japanese, and Qt stays quiet', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg']);
  const cases = [
    { env: { LC_ALL: '', LC_MESSAGES: '', LANG: 'C.UTF-8', XDG_RUNTIME_DIR: '/tmp' }, lap: /^Lap: \d+\.\d\d s$/m },
    { env: { LC_ALL: 'ja_JP.UTF-8', XDG_RUNTIME_DIR: '' }, lap: /^Lap :\d+\.\d\d秒$/m },
  ];
  for (const [i, c] of cases.entries()) {
    const r = runIn(c.env, 'build', input, '-o', join(dir, `g${i}`));
    assert.equal(r.code, 0, r.err);
    assert.match(r.err, c.lap);
    assert.doesNotMatch(r.err, /QStandardPaths|XDG_RUNTIME_DIR/);
  }
});

test('a build into the folder of an earlier one keeps its pictures, says so, and removes those no longer used', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg', 'Dune.jpg']);
  const out = join(dir, 'gallery');
  const first = run('build', input, '-o', out);
  assert.equal(first.code, 0, first.err);
  assert.doesNotMatch(first.err, /up to date/);
  const again = run('build', input, '-o', out);
  assert.equal(again.code, 0, again.err);
  assert.match(again.err, /2 of 2 pictures were up to date and kept/);
  rmSync(join(input, 'Dune.jpg'));
  const fewer = run('build', input, '-o', out);
  assert.match(fewer.err, /1 of 1 pictures were up to date and kept/);
  assert.deepEqual(listFiles(join(out, 'img')).sort(), ['img1.jpg', 'img1@0.5x.jpg', 'thumb/1.jpg']);
});

test('a build into the gallery of another project is refused unless forced', () => {
  const { dir, input } = pictureFolder(['Aqua.jpg', 'Dune.jpg']);
  const out = join(dir, 'gallery');
  for (const name of ['a.zel', 'b.zel']) assert.equal(run('new', join(dir, name), input).code, 0);
  assert.equal(run('build', join(dir, 'a.zel'), '-o', out).code, 0);
  assert.equal(run('build', join(dir, 'a.zel'), '-o', out).code, 0, 'its own gallery');
  for (const other of [[join(dir, 'b.zel')], [input]]) {
    const refused = run('build', ...other, '-o', out);
    assert.equal(refused.code, 1);
    assert.match(refused.err, /gallery holds the gallery of another project, a\.zel; --force/);
  }
  const forced = run('build', join(dir, 'b.zel'), '-o', out, '--force');
  assert.equal(forced.code, 0, forced.err);
  assert.equal(run('build', join(dir, 'b.zel'), '-o', out).code, 0, 'now the gallery of b.zel');
});
