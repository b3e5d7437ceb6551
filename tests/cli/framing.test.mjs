// zelgallery's framing options end to end: letterboxing by design and option, automatic crops around
// the subject stored by new, double-size copies offered by the page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { test } from 'node:test';

const zelgallery = process.env.ZELGALLERY;

function run(...args) {
  const r = spawnSync(zelgallery, args, { encoding: 'utf8', timeout: 120000 });
  return { code: r.status, out: r.stdout, err: r.stderr };
}

// A 24-bit BMP of w x h whose pixel (x, y) is colour(x, y) = [r, g, b].
function bmp(file, w, h, colour) {
  const stride = (3 * w + 3) & ~3;
  const data = Buffer.alloc(54 + stride * h);
  data.write('BM', 0, 'latin1');
  data.writeUInt32LE(data.length, 2);
  data.writeUInt32LE(54, 10);
  data.writeUInt32LE(40, 14);
  data.writeInt32LE(w, 18);
  data.writeInt32LE(h, 22);
  data.writeUInt16LE(1, 26);
  data.writeUInt16LE(24, 28);
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const [r, g, b] = colour(x, y);
      data.set([b, g, r], 54 + (h - 1 - y) * stride + 3 * x);
    }
  }
  writeFileSync(file, data);
  return file;
}

// The average colour of a rectangle "L,T,R,B" of a picture, through convert to a 1 x 1 PNG (whose one
// row reads the same under every PNG filter).
function colourOf(picture, rect) {
  const png = `${picture}.probe.png`;
  const r = run('convert', '--size', '1x1', '--crop', rect, picture, png);
  assert.equal(r.code, 0, r.err);
  const bytes = readFileSync(png);
  const idat = bytes.indexOf('IDAT');
  const row = inflateSync(bytes.subarray(idat + 4, idat + 4 + bytes.readUInt32BE(idat - 4)));
  return [...row.subarray(1, 4)];
}

const near = (a, b, tolerance = 12) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
const red = [220, 30, 30];

test('build letterboxes in the command-line design, crops with --no-fit or another design, --hidpi adds copies', () => {
  const dir = mkdtempSync(join(tmpdir(), 'zel-framing-'));
  const tall = bmp(join(dir, 'tall.bmp'), 100, 300, () => red);
  const corner = (out) => colourOf(join(out, 'img', 'img1.jpg'), '0,0,10,10');
  const build = (name, ...args) => {
    const out = join(dir, name);
    const r = run('build', tall, '-o', out, '--quiet', ...args);
    assert.equal(r.code, 0, r.err);
    return out;
  };
  assert.ok(near(corner(build('design')), [0x16, 0x16, 0x18]), 'the design background beside the portrait');
  assert.ok(near(corner(build('nofit', '--no-fit')), red), '--no-fit crops');
  assert.ok(near(corner(build('factory', '--template', 'sample01_thumb')), red), 'the factory design crops');
  assert.ok(near(corner(build('fit', '--template', 'sample01_thumb', '--fit')), [255, 255, 255]), '--fit over any design');
  const [r, g, b] = corner(build('blur', '--fit-blur', '--size', '60x40'));
  assert.ok(r > 70 && r < 160 && g < 40 && b < 40, `a darkened copy of the red picture: ${[r, g, b]}`);

  const wide = bmp(join(dir, 'wide.bmp'), 500, 300, () => red);
  const out = join(dir, 'hidpi');
  const made = run('build', wide, tall, '-o', out, '--quiet', '--no-fit', '--size', '100x60', '--thumb', '20x12', '--hidpi');
  assert.equal(made.code, 0, made.err);
  const page = readFileSync(join(out, 'index.html'), 'utf8');
  assert.match(page, /src="img\/img1.jpg" srcset="img\/img1.jpg 100w, img\/img1@2x.jpg 200w"/);
  assert.match(page, /src="img\/thumb\/1.jpg" srcset="img\/thumb\/1.jpg 20w, img\/thumb\/1@2x.jpg 40w"/);
  assert.match(page, /<img src="img\/img2.jpg" alt=/, 'no srcset for a picture too small for twice the size');
  assert.deepEqual(['img1@2x.jpg', 'thumb/1@2x.jpg', 'img2@2x.jpg'].map((f) => existsSync(join(out, 'img', f))), [true, true, false]);

  for (const [args, named] of [[['--fit', '--no-fit'], /--no-fit/], [['--crop', 'sideways'], /--crop/]]) {
    const refused = run('build', tall, '-o', join(dir, 'refused'), ...args);
    assert.equal(refused.code, 1);
    assert.match(refused.err, named);
  }
});

test('new --crop attention stores crops around the subject, which build then cuts', () => {
  const dir = mkdtempSync(join(tmpdir(), 'zel-attention-'));
  const grey = [120, 120, 120];
  const magenta = [230, 20, 200];
  const wide = bmp(join(dir, 'wide.bmp'), 600, 200, (x, y) => (x >= 20 && x < 60 && y >= 80 && y < 120 ? magenta : grey));
  const flat = bmp(join(dir, 'flat.bmp'), 600, 200, () => grey);
  const crops = (...options) => {
    const project = join(dir, 'p.zel');
    assert.equal(run('new', project, wide, flat, '--size', '200x200', ...options).code, 0);
    const info = JSON.parse(run('info', '--json', project).out);
    return info[0].pictures.map((p) => p.crop);
  };
  const [subject, centred] = crops('--crop', 'attention');
  assert.ok(subject[0] <= 20 && subject[2] >= 60 && subject[2] - subject[0] === 200, `around the subject: ${subject}`);
  assert.deepEqual(centred, [200, 0, 400, 200], 'a flat picture keeps the centre');
  assert.deepEqual(crops(), [[0, 0, 0, 0], [0, 0, 0, 0]], 'no crops stored without the option');

  const out = join(dir, 'gallery');
  const r = run('build', wide, '-o', out, '--quiet', '--no-fit', '--size', '100x100', '--crop', 'attention');
  assert.equal(r.code, 0, r.err);
  assert.ok(near(colourOf(join(out, 'img', 'img1.jpg'), '10,40,30,60'), magenta, 30), 'the subject is in the picture');
});

// Every file below a folder with its bytes, but the rebuild manifest (which names the project).
function folderBytes(folder, prefix = '') {
  const files = {};
  for (const entry of readdirSync(join(folder, prefix), { withFileTypes: true })) {
    const name = join(prefix, entry.name);
    if (entry.isDirectory()) Object.assign(files, folderBytes(folder, name));
    else if (entry.name !== '.zelgallery-rebuild.json') files[name] = readFileSync(join(folder, name)).toString('base64');
  }
  return files;
}

test('a project keeps its framing options beside it, so new + build gives the gallery build gives', () => {
  const dir = mkdtempSync(join(tmpdir(), 'zel-companion-'));
  const tall = bmp(join(dir, 'tall.bmp'), 100, 300, () => red);
  const wide = bmp(join(dir, 'wide.bmp'), 500, 300, (x) => [x % 256, 90, 160]);
  for (const options of [['--hidpi', '--lang', 'fr'], ['--fit-blur'], ['--no-fit', '--crop', 'attention']]) {
    const project = join(dir, `p${options.join('')}.zel`);
    assert.equal(run('new', project, tall, wide, ...options).code, 0);
    const fromProject = join(dir, `project${options.join('')}`);
    const fromPictures = join(dir, `pictures${options.join('')}`);
    assert.equal(run('build', project, '-o', fromProject, '--quiet').code, 0);
    assert.equal(run('build', tall, wide, '-o', fromPictures, '--quiet', ...options).code, 0);
    assert.deepEqual(folderBytes(fromProject), folderBytes(fromPictures), `same gallery for ${options.join(' ')}`);
  }
  assert.match(readFileSync(join(dir, 'project--hidpi--langfr', 'index.html'), 'utf8'), /<html lang="fr">/);
  // Options given to build still win over the project's.
  const project = join(dir, 'p--hidpi--langfr.zel');
  const cropped = join(dir, 'cropped');
  assert.equal(run('build', project, '-o', cropped, '--quiet', '--no-fit').code, 0);
  assert.ok(near(colourOf(join(cropped, 'img', 'img1.jpg'), '0,0,10,10'), red), '--no-fit over the stored letterbox');
  writeFileSync(`${project}.json`, '{ not json');
  const damaged = run('build', project, '-o', join(dir, 'damaged'), '--quiet');
  assert.equal(damaged.code, 0, 'a damaged companion only loses its options');
  assert.match(damaged.err, /p--hidpi--langfr\.zel\.json: not a project companion/);
});
