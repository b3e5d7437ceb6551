// divparts / divpartsh: `divct` columns (rows) one after another with a bounce. Forward the new
// picture's columns drop in from above (rows slide in from the left); backward the old picture's
// columns fall down (rows move out to the right).

function divisionCount(opts) {
  const n = Math.floor(Number(opts.effectopt.divct));
  return n >= 1 ? n : 3;
}

function stagedParts(cells) {
  return cells.map((c, i) => [{ ...c, wait: i === 0 ? 0.1 : i, span: 1 }]);
}

defineEffect('divparts', (ctx) => {
  const { W, H, forward } = ctx;
  const cells = split(W, divisionCount(ctx.opts)).map(([x, w]) => cell(x, 0, w, H, { top: forward ? -H : H }));
  return { units: stagedParts(cells), easing: 'easeOutBounce', timing: 'staged', out: !forward };
});

defineEffect('divpartsh', (ctx) => {
  const { W, H, forward } = ctx;
  const cells = split(H, divisionCount(ctx.opts)).map(([y, h]) => cell(0, y, W, h, { left: forward ? -W : W }));
  return { units: stagedParts(cells), easing: 'easeOutBounce', timing: 'staged', out: !forward };
});
