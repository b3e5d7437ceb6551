// fade: the new picture fades in over the old one. shift: it also slides in from an edge or grows
// from one. Neither has an inverted form.

function shiftPlan(ctx, style) {
  const { W, H } = ctx;
  const starts = [
    {},
    { left: -W },
    { left: W },
    { top: -H },
    { top: H },
    { width: 0, left: -W },
    { width: 0, left: W },
    { height: 0, top: -H },
    { height: 0, top: H },
  ];
  return { units: [[cell(0, 0, W, H, starts[style])]], easing: 'linear', timing: 'block' };
}

defineEffect('fade', (ctx) => shiftPlan(ctx, 0));
defineEffect('shift', (ctx) => shiftPlan(ctx, ctx.variant + 1));
