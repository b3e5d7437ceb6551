// door: two halves of the new picture slide together (variant 0 left/right, 1 top/bottom).
// Inverted, the old picture's halves slide apart.

defineEffect('door', (ctx) => {
  const { W, H } = ctx;
  let halves;
  if (ctx.variant === 0) {
    const [[, a], [b, bw]] = split(W, 2);
    halves = [cell(0, 0, a, H, { left: -a }), cell(b, 0, bw, H, { left: b + a })];
  } else {
    const [[, a], [b, bh]] = split(H, 2);
    halves = [cell(0, 0, W, a, { top: -a }), cell(0, b, W, bh, { top: b + a })];
  }
  return { units: [halves], easing: 'easeOutCirc', timing: 'custom', out: ctx.inverted };
});
