// stripe: bands of `bandsize` pixels appear one after another. Variants 0-2 are vertical bands
// left to right, 3-5 horizontal bands top to bottom: 0/3 come alternately from both sides,
// 1/4 only fade in, 2/5 come in as two halves from opposite sides (the halves stay a pair).

function verticalBands(W, H, band, kind) {
  const units = [];
  const [[, top], [bottomY, bottom]] = split(H, 2);
  for (let x = 0, i = 0; x < W; x += band, i++) {
    const w = Math.min(band, W - x);
    if (kind === 0) units.push([cell(x, 0, w, H, { top: i % 2 === 0 ? -H : H })]);
    else if (kind === 1) units.push([cell(x, 0, w, H)]);
    else units.push([cell(x, 0, w, top, { top: -H / 2 }), cell(x, bottomY, w, bottom, { top: bottomY + H })]);
  }
  return units;
}

function horizontalBands(W, H, band, kind) {
  const units = [];
  const [[, left], [rightX, right]] = split(W, 2);
  for (let y = 0, i = 0; y < H; y += band, i++) {
    const h = Math.min(band, H - y);
    if (kind === 0) units.push([cell(0, y, W, h, { left: i % 2 === 0 ? W : -W })]);
    else if (kind === 1) units.push([cell(0, y, W, h)]);
    else units.push([cell(0, y, left, h, { left: -W / 2 }), cell(rightX, y, right, h, { left: rightX + W })]);
  }
  return units;
}

defineEffect('stripe', (ctx) => {
  const band = Math.max(1, Number(ctx.opts.blocksize.bandsize) || 30);
  const kind = ctx.variant % 3;
  const units = ctx.variant < 3 ? verticalBands(ctx.W, ctx.H, band, kind) : horizontalBands(ctx.W, ctx.H, band, kind);
  return { units: orderUnits(units, ctx), easing: kind === 2 ? 'easeOutBack' : 'easeOutCirc', timing: 'block' };
});
