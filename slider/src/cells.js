/*
 * Cells: absolutely placed pieces of a picture that an effect animates over the slide area.
 *
 * An effect builder returns a plan:
 *   units    array of arrays of cells; the cells of one unit start together, units one after another
 *   timing   "block", "custom", "foldscreen" or "staged" (each cell then has wait and span, in 1.5 T)
 *   easing   the effect's own easing (transit.easing overrides it)
 *   out      true: the cells show the old picture in place and move out to their start style
 *   cropper  true: cells are div.zq_cropper holding an img instead of a background picture
 *   spin     true: each cell also turns from 270° to 0° while it moves
 * A cell is { x, y, w, h, from, to }: its place in the slide and the styles added to its start
 * (opacity 0 unless `from` says otherwise) and to its end (in place at opacity 1).
 */

const effectBuilders = {};

function defineEffect(name, builder) {
  effectBuilders[name] = builder;
}

function cell(x, y, w, h, from, to) {
  return { x, y, w, h, from: from || {}, to: to || {} };
}

// Cells of a grid, column by column from the left, each column from the top.
function gridCells(W, H, cw, ch) {
  const cells = [];
  for (let x = 0; x < W; x += cw) {
    for (let y = 0; y < H; y += ch) cells.push(cell(x, y, Math.min(cw, W - x), Math.min(ch, H - y)));
  }
  return cells;
}

// Splits a length into `parts` integer pieces that add up to it: [[offset, size], ...].
function split(length, parts) {
  const pieces = [];
  for (let i = 0; i < parts; i++) {
    const start = Math.round((length * i) / parts);
    pieces.push([start, Math.round((length * (i + 1)) / parts) - start]);
  }
  return pieces;
}

function shuffle(items) {
  const a = items.slice();
  for (let i = a.length - 1; i > 0; i--) {
    const j = Math.floor(Math.random() * (i + 1));
    [a[i], a[j]] = [a[j], a[i]];
  }
  return a;
}

// Cell size of the block effects (cube, dropblock, popblock).
function blockSize(opts) {
  return [Math.max(1, Number(opts.blocksize.width) || 100), Math.max(1, Number(opts.blocksize.height) || 100)];
}

// Orders the units of stripe and cube: reversed when inverted, shuffled with `randomblock`.
function orderUnits(units, ctx) {
  if (ctx.opts.randomblock) return shuffle(units);
  return ctx.inverted ? units.slice().reverse() : units;
}

function startStyle(c) {
  return { left: c.x, top: c.y, width: c.w, height: c.h, opacity: 0, ...c.from };
}

function endStyle(c) {
  return { left: c.x, top: c.y, width: c.w, height: c.h, opacity: 1, ...c.to };
}

// Start delay and length in ms of unit u of n.
function unitTiming(timing, u, n, T, accel, first) {
  const slowDown = (step) => (accel <= 0.5 ? 0 : (step / (n * accel)) * u);
  switch (timing) {
    case 'custom':
      return { delay: 0, length: 2 * T };
    case 'foldscreen':
      return { delay: u * 200, length: Math.max(100, 1.5 * T - slowDown(200)) };
    case 'staged':
      return { delay: first.wait * 1.5 * T, length: first.span * 1.5 * T };
    default:
      return { delay: u * (n === 1 ? T : 80), length: Math.max(100, T - slowDown(T)) };
  }
}

function makeCellElement(slider, plan, c, picture) {
  const { width: W, height: H } = slider;
  if (plan.cropper) {
    const src = slidePictureAddress(slider, picture);
    const img = $('<img alt="">').attr('src', src).css({ position: 'absolute', left: -c.x, top: -c.y, width: W, height: H });
    return $('<div class="zq_cropper"></div>').append(img);
  }
  return $('<div class="dispcell"></div>').css({
    backgroundImage: slidePictureUrl(slider, picture),
    backgroundSize: `${W}px ${H}px`,
    backgroundPosition: `${-c.x}px ${-c.y}px`,
  });
}

// Runs the plan's cells over the slide area; resolves when the last cell has finished or the
// transition was cut short.
function runCells(slider, plan, picture, token) {
  const T = slider.transitDuration;
  const accel = Number(slider.opts.transit.accel) || 0;
  const easing = knownEasing(slider.opts.transit.easing || plan.easing);
  const runs = [];
  plan.units.forEach((unit, u) => {
    const { delay, length } = unitTiming(plan.timing, u, plan.units.length, T, accel, unit[0]);
    for (const c of unit) {
      const $cell = makeCellElement(slider, plan, c, picture)
        .css(plan.out ? endStyle(c) : startStyle(c))
        .appendTo(slider.$slides);
      const target = plan.out ? startStyle(c) : endStyle(c);
      runs.push(token.wait(delay).then(() => {
        if (token.cut) return undefined;
        if (plan.spin) $cell.zelRotate({ angle: 270, animateTo: 0, duration: length, easing });
        return token.animate($cell, target, length, easing);
      }));
    }
  });
  return Promise.all(runs);
}

function removeCells(slider) {
  slider.$slides.children('.dispcell, .zq_cropper').zelStopRotate().stop(true).remove();
}
