/*
 * zelRotate: turns elements with a CSS transform.
 *   $(el).zelRotate(angle)  or  $(el).zelRotate({ angle, animateTo, duration, easing, callback, step, bind })
 * With `animateTo` the element turns from `angle` (default: its current angle) to `animateTo` over
 * `duration` ms (default 1000) with `easing` (a jQuery easing name or function; default a quartic
 * ease-out); `step(angle)` is called on every frame and `callback()` at the end. `bind` is a map of
 * event handlers to attach. zelRotateAngle() gives the first element's angle; zelStopRotate() stops.
 */

const ROTATE_KEY = 'zelRotate';

function quarticEaseOut(x, t, b, c, d) {
  t = t / d - 1;
  return -c * (t * t * t * t - 1) + b;
}

function rotateState(el) {
  let state = $.data(el, ROTATE_KEY);
  if (!state) {
    state = { angle: 0, frame: null };
    $.data(el, ROTATE_KEY, state);
  }
  return state;
}

function setAngle(el, state, angle) {
  state.angle = angle;
  el.style.transform = `rotate(${angle}deg)`;
}

function animateRotation(el, state, o) {
  const from = o.angle === undefined ? state.angle : Number(o.angle);
  const change = Number(o.animateTo) - from;
  const duration = Math.max(0, Number(o.duration));
  const ease = typeof o.easing === 'function' ? o.easing : $.easing[o.easing] || quarticEaseOut;
  const startedAt = performance.now();
  const frame = (now) => {
    const t = Math.min(duration, now - startedAt);
    setAngle(el, state, duration ? ease(t / duration, t, from, change, duration) : from + change);
    if (o.step) o.step.call(el, state.angle);
    if (t < duration) {
      state.frame = window.requestAnimationFrame(frame);
      return;
    }
    state.frame = null;
    setAngle(el, state, from + change);
    if (o.callback) o.callback.call(el);
  };
  setAngle(el, state, from);
  state.frame = window.requestAnimationFrame(frame);
}

$.fn.zelRotate = function (options) {
  const o = $.extend({ duration: 1000, easing: null, callback: null, step: null, bind: null },
    typeof options === 'object' ? options : { angle: options });
  return this.each((_, el) => {
    const state = rotateState(el);
    if (state.frame !== null) window.cancelAnimationFrame(state.frame);
    state.frame = null;
    if (o.bind) $(el).on(o.bind);
    if (o.animateTo !== undefined) animateRotation(el, state, o);
    else setAngle(el, state, Number(o.angle) || 0);
  });
};

$.fn.zelRotateAngle = function () {
  return this[0] ? rotateState(this[0]).angle : 0;
};

$.fn.zelStopRotate = function () {
  return this.each((_, el) => {
    const state = $.data(el, ROTATE_KEY);
    if (state && state.frame !== null) {
      window.cancelAnimationFrame(state.frame);
      state.frame = null;
    }
  });
};
