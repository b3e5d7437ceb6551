// shiftscreen: three columns of the new picture unfold in the direction of travel, each a third
// of the width e, with their picture offsets moving along.

function shiftscreenCells(W, H, forward) {
  const e = W / 3;
  const column = (from, to, wait, span) => ({ ...cell(0, 0, 0, H, from, to), wait, span });
  if (forward) {
    return [
      column({ left: W, width: W, backgroundPositionX: 0 }, { left: 1.5 * e, width: 1.5 * e, backgroundPositionX: -1.5 * e }, 0.1, 1.4),
      column({ left: 2 * e, width: 0, backgroundPositionX: 0 }, { left: e, width: e, backgroundPositionX: -e }, 0.5, 1.2),
      column({ left: e, width: 0, backgroundPositionX: 0 }, { left: 0, width: e, backgroundPositionX: 0 }, 0.9, 1.0),
    ];
  }
  return [
    column({ left: -W, width: W, backgroundPositionX: 0 }, { left: 0, width: 1.5 * e, backgroundPositionX: 0 }, 0.1, 1.4),
    column({ left: e, width: 0, backgroundPositionX: -3 * e }, { left: e, width: 1.3 * e, backgroundPositionX: -e }, 0.5, 1.2),
    column({ left: 2 * e, width: 0, backgroundPositionX: -3 * e }, { left: 2 * e, width: e, backgroundPositionX: -2 * e }, 0.9, 1.0),
  ];
}

defineEffect('shiftscreen', (ctx) => ({
  units: shiftscreenCells(ctx.W, ctx.H, ctx.forward).map((c) => [c]),
  easing: 'linear',
  timing: 'staged',
}));
