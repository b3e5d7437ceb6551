// cube: grid cells of `blocksize` grow from a point: 0 their centre, 1 a cell up-left, 2 a cell
// down-right, 3 1.5 cells down-right, 4 a cell right, 5 a cell down, 6 their own top-left corner.

const CUBE_ORIGINS = [[0.5, 0.5], [-1, -1], [1, 1], [1.5, 1.5], [1, 0], [0, 1], [0, 0]];

defineEffect('cube', (ctx) => {
  const [dx, dy] = CUBE_ORIGINS[ctx.variant];
  const units = gridCells(ctx.W, ctx.H, ...blockSize(ctx.opts)).map((c) => {
    c.from = { width: 0, height: 0, left: c.x + dx * c.w, top: c.y + dy * c.h };
    return [c];
  });
  return { units: orderUnits(units, ctx), easing: 'easeOutCirc', timing: 'block' };
});
