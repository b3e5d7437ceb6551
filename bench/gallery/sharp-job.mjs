// The gallery job done with sharp: every photo of INDIR to a centred WxH crop and a TWxTH thumbnail
// cut from it, JPEG quality Q, CONCURRENCY photos at a time, each on one libvips thread.
//   node sharp-job.mjs INDIR OUTDIR WxH TWxTH Q CONCURRENCY
import fs from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';

const [inDir, outDir, size, thumbSize, quality, concurrency] = process.argv.slice(2);
const [w, h] = size.split('x').map(Number);
const [tw, th] = thumbSize.split('x').map(Number);
const q = Number(quality);

sharp.concurrency(1);
sharp.cache(false);
await fs.mkdir(path.join(outDir, 'thumb'), { recursive: true });
const files = (await fs.readdir(inDir)).filter((f) => /\.jpe?g$/i.test(f)).sort();

async function one(name) {
  const image = await sharp(path.join(inDir, name))
    .rotate()
    .resize(w, h, { fit: 'cover', position: 'centre' })
    .jpeg({ quality: q })
    .toBuffer();
  await fs.writeFile(path.join(outDir, name), image);
  await sharp(image).resize(tw, th, { fit: 'cover', position: 'centre' }).jpeg({ quality: q })
    .toFile(path.join(outDir, 'thumb', name));
}

let next = 0;
async function worker() {
  while (next < files.length) await one(files[next++]);
}
await Promise.all(Array.from({ length: Number(concurrency) }, worker));
