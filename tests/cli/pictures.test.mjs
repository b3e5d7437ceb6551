// zelgallery with the pictures that cameras, phones and the web deliver: EXIF orientation found behind
// other segments and reported with its mirror, damaged files named with a warning, hostile sizes
// refused by the pixel limit, special files refused at once, HEIC and WebP read.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

const zelgallery = process.env.ZELGALLERY;
const photo = '/usr/share/backgrounds/mate/nature/Aqua.jpg';

function run(...args) {
  const r = spawnSync(zelgallery, args, { encoding: 'utf8', timeout: 60000 });
  return { code: r.status, out: r.stdout, err: r.stderr };
}

function folder() {
  return mkdtempSync(join(tmpdir(), 'zel-pictures-'));
}

// A small JPEG of the photograph, written by zelgallery itself.
function smallJpeg(dir, name, size = '64x48') {
  const file = join(dir, name);
  assert.equal(run('convert', '--size', size, photo, file).code, 0);
  return file;
}

// An APP1 EXIF segment (Intel order) with the given IFD0 entries, each [tag, type, value bytes];
// values longer than four bytes go behind the directory.
function exifSegment(entries) {
  const dirSize = 2 + 12 * entries.length + 4;
  const head = Buffer.alloc(8 + dirSize);
  head.write('II', 0, 'latin1');
  head.writeUInt16LE(42, 2);
  head.writeUInt32LE(8, 4);
  head.writeUInt16LE(entries.length, 8);
  const data = [];
  let dataAt = head.length;
  entries.forEach(([tag, type, value], i) => {
    const at = 10 + 12 * i;
    head.writeUInt16LE(tag, at);
    head.writeUInt16LE(type, at + 2);
    head.writeUInt32LE(type === 3 ? value.length / 2 : value.length, at + 4);
    if (value.length <= 4) {
      value.copy(head, at + 8);
    } else {
      head.writeUInt32LE(dataAt, at + 8);
      data.push(value);
      dataAt += value.length;
    }
  });
  return segment(0xe1, Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), head, ...data]));
}

const asciiEntry = (tag, text) => [tag, 2, Buffer.from(`${text}\0`)];
const shortEntry = (tag, value) => [tag, 3, Buffer.from([value & 0xff, value >> 8])];
const cameraExif = (orientation, make) => exifSegment([asciiEntry(271, make), shortEntry(274, orientation)]);

function segment(marker, payload) {
  const head = Buffer.from([0xff, marker, 0, 0]);
  head.writeUInt16BE(payload.length + 2, 2);
  return Buffer.concat([head, payload]);
}

function withSegments(jpegFile, segments) {
  const jpeg = readFileSync(jpegFile);
  writeFileSync(jpegFile, Buffer.concat([jpeg.subarray(0, 2), ...segments, jpeg.subarray(2)]));
  return jpegFile;
}

test('info reports the orientation found behind JFIF and ICC segments, with its mirror', () => {
  const dir = folder();
  const jfif = segment(0xe0, Buffer.from('JFIF\0\x01\x01\0\0\x01\0\x01\0\0', 'latin1'));
  const icc = segment(0xe2, Buffer.concat([Buffer.from('ICC_PROFILE\0\x01\x01', 'latin1'), Buffer.alloc(2048)]));
  const turned = withSegments(smallJpeg(dir, 'turned.jpg'), [jfif, icc, cameraExif(6, 'Phone Maker')]);
  const mirrored = withSegments(smallJpeg(dir, 'mirrored.jpg'), [cameraExif(5, 'Cam')]);
  const r = run('info', '--json', turned, mirrored);
  assert.equal(r.code, 0, r.err);
  const [a, b] = JSON.parse(r.out);
  assert.deepEqual([a.orientation, a.exifAngle, a.mirrored, a.make], [6, 90, false, 'Phone Maker']);
  assert.deepEqual([b.orientation, b.exifAngle, b.mirrored], [5, 0, true]);
  // Both come out upright: stored 64 x 48, shown 48 x 64, so a 24 x 32 output needs no crop.
  for (const file of [turned, mirrored]) {
    const out = join(dir, 'out.png');
    assert.equal(run('convert', '--size', '24x32', '--crop', '0,0,48,64', file, out).code, 0);
  }
});

test('pictures from folders are titled by their metadata caption, else by their tidied name; markup stays text', () => {
  const dir = folder();
  const input = join(dir, 'photos');
  mkdirSync(input);
  const xmp = segment(0xe1, Buffer.from('http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x="adobe:ns:meta/">'
    + '<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description '
    + 'xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title><rdf:Alt><rdf:li xml:lang="x-default">Harbour at dawn'
    + '</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>'));
  const hostile = '<script>alert(1)</script> Tom & Jerry';
  withSegments(smallJpeg(input, 'IMG_0001.jpg'), [exifSegment([asciiEntry(270, 'OLYMPUS DIGITAL CAMERA')]), xmp]);
  withSegments(smallJpeg(input, 'IMG_0002.jpg'), [exifSegment([asciiEntry(270, hostile)])]);
  withSegments(smallJpeg(input, 'IMG_0003.jpg'), [exifSegment([asciiEntry(270, 'SONY DSC')])]);
  smallJpeg(input, 'my_holiday-photo.jpg');
  const page = (...args) => {
    const r = run('build', input, '-o', join(dir, 'gallery'), '--quiet', ...args);
    assert.equal(r.code, 0, r.err);
    const html = readFileSync(r.out.trim(), 'utf8');
    return {
      html,
      alts: [...html.matchAll(/<img src="img\/img\d+\.jpg"[^>]*? alt="([^"]*)"/g)].map((m) => m[1]),
      captions: [...html.matchAll(/<p class="zq_span_h1">(.*?)<\/p>/g)].map((m) => m[1]),
    };
  };
  const escaped = '&lt;script&gt;alert(1)&lt;/script&gt; Tom &amp; Jerry';
  const titled = page();
  assert.deepEqual(titled.alts, ['Harbour at dawn', escaped, 'Photo 3 of 4', 'my holiday photo']);
  assert.deepEqual(titled.captions, ['Harbour at dawn', escaped, 'my holiday photo']);
  assert.doesNotMatch(titled.html, /<script>alert/);
  assert.deepEqual(page('--no-captions').alts, ['IMG_0001', 'IMG_0002', 'IMG_0003', 'my_holiday-photo']);
  const described = JSON.parse(run('info', '--json', join(input, 'IMG_0002.jpg'), join(input, 'IMG_0003.jpg')).out);
  assert.deepEqual(described.map((o) => o.title), [hostile, ''], 'info tells the title as text');

  const project = join(dir, 'p.zel');
  assert.equal(run('new', project, input).code, 0);
  const stored = JSON.parse(run('info', '--json', project).out)[0].pictures.map((p) => p.title);
  assert.deepEqual(stored, ['Harbour at dawn', escaped, '', 'my holiday photo'], 'stored as markup, escaped');
});

test('a truncated JPEG is converted and built with a warning naming it; no scan data is an error', () => {
  const dir = folder();
  const whole = readFileSync(smallJpeg(dir, 'whole.jpg', '320x240'));
  const cut = join(dir, 'cut.jpg');
  writeFileSync(cut, whole.subarray(0, Math.floor(whole.length / 2)));
  const c = run('convert', '--size', '32x24', cut, join(dir, 'cut-out.jpg'));
  assert.equal(c.code, 0, c.err);
  assert.match(c.err, /warning: .*cut\.jpg: .*Premature end/);

  const input = join(dir, 'photos');
  mkdirSync(input);
  writeFileSync(join(input, 'a.jpg'), whole);
  writeFileSync(join(input, 'b.jpg'), whole.subarray(0, Math.floor(whole.length / 2)));
  const b = run('build', input, '-o', join(dir, 'gallery'), '--quiet');
  assert.equal(b.code, 0, b.err);
  assert.match(b.err, /warning: .*b\.jpg: .*Premature end/);
  assert.match(b.err, /1 picture\(s\) written from damaged files/);

  const sos = whole.indexOf(Buffer.from([0xff, 0xda]));
  const noScan = join(dir, 'noscan.jpg');
  writeFileSync(noScan, whole.subarray(0, sos + 2 + whole.readUInt16BE(sos + 2)));
  const n = run('convert', '--size', '32x24', noScan, join(dir, 'n.jpg'));
  assert.equal(n.code, 1);
  assert.match(n.err, /noscan\.jpg: JPEG holds no picture data/);
});

test('the pixel limit refuses pictures from their header; special files are refused at once', () => {
  const dir = folder();
  const small = smallJpeg(dir, 'small.jpg');
  const refused = run('convert', '--size', '8x8', '--max-pixels', '1000', small, join(dir, 'o.jpg'));
  assert.equal(refused.code, 1);
  assert.match(refused.err, /small\.jpg: picture of 64 x 48 pixels exceeds the limit of 1000 pixels/);
  assert.equal(run('convert', '--size', '8x8', '--max-pixels', '0', small, join(dir, 'o.jpg')).code, 0);
  for (const bad of [['--max-pixels', 'many'], ['--angle', '45'], ['--quality', '0']])
    assert.equal(run('convert', '--size', '8x8', ...bad, small, join(dir, 'o.jpg')).code, 1, `${bad.join(' ')} is refused as the other commands refuse option values`);

  const fifo = join(dir, 'pipe.jpg');
  execFileSync('mkfifo', [fifo]);
  const f = run('convert', '--size', '8x8', fifo, join(dir, 'p.jpg'));
  assert.equal(f.code, 1);
  assert.match(f.err, /pipe\.jpg: not a regular file/);
  const described = run('info', fifo);
  assert.equal(described.code, 1);
  assert.match(described.out + described.err, /pipe\.jpg: error: not a regular file/);
});

test('a picture named for another format is read as what it is', () => {
  const dir = folder();
  const input = join(dir, 'photos');
  mkdirSync(input);
  assert.equal(run('convert', '--size', '64x48', photo, join(dir, 'real.png')).code, 0);
  renameSync(join(dir, 'real.png'), join(input, 'named.jpg'));
  const info = JSON.parse(run('info', '--json', join(input, 'named.jpg')).out);
  assert.deepEqual(info.map((o) => [o.format, o.width, o.height]), [['PNG', 64, 48]]);
  const built = run('build', input, '-o', join(dir, 'g'), '--quiet');
  assert.equal(built.code, 0, built.err);
  assert.equal(built.err, '', 'no picture left out');
  assert.ok(existsSync(join(dir, 'g', 'img', 'img1.jpg')));
});

test('HEIC and WebP files are read by info, convert and build', { skip: !existsSync('/usr/bin/cwebp') || !existsSync('/usr/bin/heif-enc') }, () => {
  const dir = folder();
  const png = join(dir, 'source.png');
  assert.equal(run('convert', '--size', '64x48', photo, png).code, 0);
  const input = join(dir, 'photos');
  mkdirSync(input);
  execFileSync('cwebp', ['-quiet', png, '-o', join(input, 'web.webp')]);
  execFileSync('heif-enc', ['-q', '90', '-o', join(input, 'phone.heic'), png], { stdio: 'ignore' });
  const info = JSON.parse(run('info', '--json', join(input, 'web.webp'), join(input, 'phone.heic')).out);
  assert.deepEqual(info.map((o) => [o.format, o.width, o.height]), [['WEBP', 64, 48], ['HEIF', 64, 48]]);
  const b = run('build', input, '-o', join(dir, 'gallery'), '--quiet');
  assert.equal(b.code, 0, b.err);
  assert.equal(existsSync(join(dir, 'gallery', 'img', 'img2.jpg')), true);
});

test('control characters of file names reach the terminal escaped, never raw', () => {
  const dir = folder();
  const input = join(dir, 'in');
  mkdirSync(input);
  // An escape sequence that would turn the terminal red, and a carriage return that would hide
  // what comes before it.
  const hostile = 'a\x1b[31mred\rb.jpg';
  writeFileSync(join(input, hostile), 'not a picture');
  smallJpeg(input, 'good.jpg');
  const r = run('build', input, '-o', join(dir, 'out'));
  assert.ok(r.err.includes('a\\x1b[31mred\\x0db.jpg'), r.err);
  assert.ok(!/[\x00-\x08\x0b-\x1f\x7f]/.test(r.err + r.out), 'no raw control character');
});
