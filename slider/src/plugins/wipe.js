/*
 * zelWipe: reports one-finger touch drags, and mouse drags when `mouseEvents` is true.
 *   wipeStart(start, element, event)      may refuse the drag by returning false
 *   wipeMove(start, now, element, event)  once the drag has moved min_movex / min_movey pixels
 *   wipeEnd(start, end, element, event)   on touch end, mouse release or the mouse leaving;
 *                                         `end` is the last reported point (the start if none)
 * Points are { x, y } in page coordinates. A click that ends a reported drag is swallowed, so
 * dragging over a link or a thumbnail does not also open or select it.
 * $(el).zelWipe('off') removes the handlers.
 */

const WIPE_NS = '.zelWipe';

function wipePoint(ev) {
  const e = ev.originalEvent || ev;
  const touch = e.touches && e.touches[0];
  const source = touch || e;
  return { x: source.pageX, y: source.pageY };
}

function swallowNextClick(el) {
  const swallow = (ev) => {
    ev.stopPropagation();
    ev.preventDefault();
  };
  el.addEventListener('click', swallow, true);
  window.setTimeout(() => el.removeEventListener('click', swallow, true), 0);
}

$.fn.zelWipe = function (options) {
  if (options === 'off') return this.off(WIPE_NS);
  const o = $.extend({ wipeStart: null, wipeMove() {}, wipeEnd() {}, mouseEvents: true, min_movex: 5, min_movey: 5 }, options);
  return this.each((_, el) => {
    let start = null;
    let last = null;
    let moved = false;

    const begin = (ev) => {
      if (o.wipeStart && o.wipeStart(wipePoint(ev), el, ev) === false) return false;
      start = wipePoint(ev);
      last = start;
      moved = false;
      return true;
    };
    const move = (ev) => {
      if (!start) return;
      const now = wipePoint(ev);
      if (!moved && Math.abs(now.x - start.x) < o.min_movex && Math.abs(now.y - start.y) < o.min_movey) return;
      moved = true;
      last = now;
      o.wipeMove(start, now, el, ev);
    };
    const end = (ev) => {
      if (!start) return;
      const from = start;
      start = null;
      if (moved && ev.type === 'mouseup') swallowNextClick(el);
      o.wipeEnd(from, last, el, ev);
    };

    const $el = $(el);
    $el.on('touchstart' + WIPE_NS, (ev) => {
      if (ev.originalEvent.touches.length === 1) begin(ev);
      else start = null;
    });
    $el.on('touchmove' + WIPE_NS, move);
    $el.on('touchend' + WIPE_NS + ' touchcancel' + WIPE_NS, end);
    if (!o.mouseEvents) return;
    $el.on('mousedown' + WIPE_NS, (ev) => {
      if (ev.button !== 0) return;
      if (begin(ev)) ev.preventDefault();
    });
    $el.on('mousemove' + WIPE_NS, move);
    $el.on('mouseup' + WIPE_NS + ' mouseleave' + WIPE_NS, end);
  });
};
