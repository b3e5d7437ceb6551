// dropblock: grid cells fly in, in random order, from below (0), above (1), the right (2), the
// left (3), a corner (4 top-left, 5 bottom-left, 6 top-right, 7 bottom-right) or the centre (8).
// Inverted, the old picture's cells fly out there.

function dropStart(variant, c, W, H) {
  const left = -c.w;
  const top = -c.h;
  switch (variant) {
    case 0: return { top: H };
    case 1: return { top };
    case 2: return { left: W };
    case 3: return { left };
    case 4: return { left, top };
    case 5: return { left, top: H };
    case 6: return { left: W, top };
    case 7: return { left: W, top: H };
    default: return { left: (W - c.w) / 2, top: (H - c.h) / 2 };
  }
}

defineEffect('dropblock', (ctx) => {
  const units = gridCells(ctx.W, ctx.H, ...blockSize(ctx.opts)).map((c) => {
    c.from = dropStart(ctx.variant, c, ctx.W, ctx.H);
    return [c];
  });
  return { units: shuffle(units), easing: 'easeOutCirc', timing: 'block', out: ctx.inverted };
});
