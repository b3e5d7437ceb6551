// PSNR of the gallery pictures of one zelgallery output folder against another's (img/img<N>.jpg,
// same N), each over all its channels. Pictures that are identical (the ones --fast leaves to the
// exact pipeline) are counted apart: prints "differing total mean lowest", in dB over the differing.
//   node psnr.mjs TESTDIR REFERENCEDIR
import fs from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';

const [testDir, refDir] = process.argv.slice(2);

async function pixels(file) {
  return sharp(file).removeAlpha().raw().toBuffer({ resolveWithObject: true });
}

async function psnr(a, b) {
  const [x, y] = await Promise.all([pixels(a), pixels(b)]);
  if (x.info.width !== y.info.width || x.info.height !== y.info.height)
    throw new Error(`${a}: ${x.info.width}x${x.info.height}, but ${b}: ${y.info.width}x${y.info.height}`);
  let sum = 0;
  for (let i = 0; i < x.data.length; ++i) sum += (x.data[i] - y.data[i]) ** 2;
  const mse = sum / x.data.length;
  return mse === 0 ? Infinity : 10 * Math.log10((255 * 255) / mse);
}

const names = (await fs.readdir(path.join(refDir, 'img'))).filter((f) => /^img\d+\.jpg$/.test(f));
const values = [];
for (const name of names) values.push(await psnr(path.join(testDir, 'img', name), path.join(refDir, 'img', name)));
const differing = values.filter(Number.isFinite);
const mean = differing.reduce((s, v) => s + v, 0) / differing.length;
console.log(`${differing.length} ${values.length} ${mean.toFixed(2)} ${Math.min(...differing).toFixed(2)}`);
