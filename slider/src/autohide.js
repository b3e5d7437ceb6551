/*
 * `autohidectrl`: the number/dot controller sits in div.zq_ctrl_hider (the gallery's size, clipping)
 * and slides out of view while the visitor is not at the gallery. The holder follows the slides in
 * the page, so that the previous/next buttons come first in the Tab order; it is absolutely placed,
 * so its place among the wrapper's children does not change the look.
 */

const CONTROL_SLIDE_MS = 300;

addFeature({
  name: 'autohide',
  defaults: { autohidectrl: false },
  setup(slider) {
    const kind = slider.opts.controller;
    if (!slider.opts.autohidectrl || (kind !== 'num' && kind !== 'dot')) return;
    const $hider = $('<div class="zq_ctrl_hider"></div>').insertAfter(slider.$slides);
    slider.$ctrlHolder = $hider;
    slider.on('build', () => {
      $hider.css({ width: slider.width, height: slider.height });
      slider.controller.slide(slider.over, 0);
    });
    slider.on('hover', (over) => slider.controller.slide(over, slider.duration(CONTROL_SLIDE_MS)));
  },
});
