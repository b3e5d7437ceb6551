// popblock: each grid cell starts at another cell's place (a random permutation) and pops into
// its own; variants 2 and 3 spin on the way. 0 and 2 move all cells together, 1 and 3 one after
// another in random order. Inverted, the old picture's cells pop out to the permuted places.

defineEffect('popblock', (ctx) => {
  const cells = gridCells(ctx.W, ctx.H, ...blockSize(ctx.opts));
  const places = shuffle(cells);
  cells.forEach((c, i) => {
    c.from = { left: places[i].x, top: places[i].y };
  });
  const together = ctx.variant % 2 === 0;
  return {
    units: together ? [cells] : shuffle(cells).map((c) => [c]),
    easing: 'swing',
    timing: together ? 'custom' : 'block',
    out: ctx.inverted,
    cropper: true,
    spin: ctx.variant >= 2,
  };
});
