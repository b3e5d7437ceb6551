// foldscreenv / foldscreenh: three bands of the new picture fly in one after another, in random
// order: horizontal bands from below (0) or above (1), vertical bands from the right (0) or the
// left (1). They have no inverted form.

defineEffect('foldscreenv', (ctx) => {
  const bands = split(ctx.H, 3).map(([y, h]) => cell(0, y, ctx.W, h, { top: ctx.variant === 0 ? ctx.H : -h }));
  return { units: shuffle(bands).map((c) => [c]), easing: 'easeOutBack', timing: 'foldscreen' };
});

defineEffect('foldscreenh', (ctx) => {
  const bands = split(ctx.W, 3).map(([x, w]) => cell(x, 0, w, ctx.H, { left: ctx.variant === 0 ? ctx.W : -w }));
  return { units: shuffle(bands).map((c) => [c]), easing: 'easeOutBack', timing: 'foldscreen' };
});
