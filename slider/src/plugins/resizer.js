/*
 * resizer: on window resize, computes the scale at which a width × height block fits the window
 * (window width - 20, window height - 60, never above 1) and calls back with
 * (available width, available height, scale) whenever that scale changes.
 * $(window).resizer('off', callback) removes the watcher of that callback.
 */

$.fn.resizer = function (options, callback) {
  if (options === 'off') {
    this.each((_, el) => {
      const watchers = $.data(el, 'zelResizer') || [];
      for (const w of watchers.filter((w) => w.callback === callback)) $(el).off('resize', w.handler);
      $.data(el, 'zelResizer', watchers.filter((w) => w.callback !== callback));
    });
    return this;
  }
  const o = $.extend({ callback() {}, width: 600, height: 400 }, options);
  let lastScale = 1;
  const handler = () => {
    const availableWidth = $(window).width() - 20;
    const availableHeight = $(window).height() - 60;
    if (availableWidth < 10 || availableHeight < 10) return;
    const scale = Math.min(1, availableWidth / o.width, availableHeight / o.height);
    if (scale === lastScale) return;
    lastScale = scale;
    o.callback(availableWidth, availableHeight, scale);
  };
  this.each((_, el) => {
    $(el).on('resize', handler);
    $.data(el, 'zelResizer', ($.data(el, 'zelResizer') || []).concat({ callback: o.callback, handler }));
  });
  handler();
  return this;
};
