// divcorner: four quarters with a bounce. Forward the old picture's quarters fly out to the four
// corners; backward the new picture's quarters fly in from them.

defineEffect('divcorner', (ctx) => {
  const { W, H } = ctx;
  const quarters = [];
  for (const [x, w] of split(W, 2)) {
    for (const [y, h] of split(H, 2)) {
      const corner = { left: x === 0 ? -w : x + w, top: y === 0 ? -h : y + h };
      quarters.push([{ ...cell(x, y, w, h, corner), wait: 0.1, span: 1 }]);
    }
  }
  return { units: quarters, easing: 'easeOutBounce', timing: 'staged', out: ctx.forward };
});
