/*
 * zelResizer: on window resize, computes the scale at which a width × height block fits the window
 * (window width - 20, window height - 60, never above 1) and calls back with
 * (available width, available height, scale) whenever that scale changes. With `container` (a
 * function returning an element, or null for none at the moment) the block also fits that
 * element's width, and a change of the first such element's size counts as a resize.
 * $(window).zelResizer('off', callback) removes the watcher of that callback.
 */

$.fn.zelResizer = function (options, callback) {
  if (options === 'off') {
    this.each((_, el) => {
      const watchers = $.data(el, 'zelResizer') || [];
      for (const w of watchers.filter((w) => w.callback === callback)) {
        $(el).off('resize', w.handler);
        if (w.observer) w.observer.disconnect();
      }
      $.data(el, 'zelResizer', watchers.filter((w) => w.callback !== callback));
    });
    return this;
  }
  const o = $.extend({ callback() {}, width: 600, height: 400, container: null }, options);
  let lastScale = 1;
  const handler = () => {
    const box = o.container && o.container();
    const containerWidth = box ? $(box).width() : Infinity;
    const availableWidth = Math.min($(window).width() - 20, containerWidth);
    const availableHeight = $(window).height() - 60;
    if (availableWidth < 10 || availableHeight < 10) return;
    const scale = Math.min(1, availableWidth / o.width, availableHeight / o.height);
    if (scale === lastScale) return;
    lastScale = scale;
    o.callback(availableWidth, availableHeight, scale);
  };
  const observed = o.container && o.container();
  // The scale is applied in the next frame: resizing the block inside the observer's callback would
  // change the observed element again within the same frame.
  const observer = observed && window.ResizeObserver ? new window.ResizeObserver(() => window.requestAnimationFrame(handler)) : null;
  if (observer) observer.observe(observed);
  this.each((_, el) => {
    $(el).on('resize', handler);
    $.data(el, 'zelResizer', ($.data(el, 'zelResizer') || []).concat({ callback: o.callback, handler, observer }));
  });
  handler();
  return this;
};
