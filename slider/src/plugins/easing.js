/*
 * Easing functions for jQuery's easing table, after Robert Penner's equations.
 * jQuery calls them as (progress, elapsed ms t, begin b, change c, duration d).
 */

$.extend($.easing, {
  easeInOutExpo(x, t, b, c, d) {
    if (t === 0) return b;
    if (t === d) return b + c;
    t /= d / 2;
    if (t < 1) return (c / 2) * Math.pow(2, 10 * (t - 1)) + b;
    return (c / 2) * (-Math.pow(2, -10 * (t - 1)) + 2) + b;
  },
  easeOutCirc(x, t, b, c, d) {
    t = t / d - 1;
    return c * Math.sqrt(1 - t * t) + b;
  },
  easeOutElastic(x, t, b, c, d) {
    if (t === 0) return b;
    t /= d;
    if (t === 1) return b + c;
    const p = d * 0.3;
    const s = p / 4;
    return c * Math.pow(2, -10 * t) * Math.sin(((t * d - s) * (2 * Math.PI)) / p) + c + b;
  },
  easeOutBack(x, t, b, c, d) {
    const s = 1.70158;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
  },
  easeOutBounce(x, t, b, c, d) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
      t -= 1.5 / 2.75;
      return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
      t -= 2.25 / 2.75;
      return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
  },
});
