/*
 * "slideall" mode: the slides stand side by side in one strip whose left margin moves to the
 * current slide. Dragging moves the strip with the finger or mouse (never past its ends);
 * releasing moves one slide in the direction of the drag.
 */

const stripMode = {
  choose: () => ({ name: 'slideall' }),

  mark(slider, n) {
    slider.previous = slider.current;
    slider.current = n;
  },

  async play(slider, choice, from, token) {
    const $ul = slider.$slides.children('ul');
    const margin = -slider.current * slider.width;
    if (choice.name === 'first') $ul.css('marginLeft', margin);
    else await token.animate($ul, { marginLeft: margin }, slider.transitDuration, slider.opts.transit.easing || 'swing');
  },
};

function dragStrip(slider) {
  const $ul = slider.$slides.children('ul');
  const clampMargin = (m) => Math.max(-(slider.count - 1) * slider.width, Math.min(0, m));
  $ul.zelWipe({
    wipeStart: () => slider.state === 'none',
    wipeMove: (start, now) => {
      $ul.css('marginLeft', clampMargin(-slider.current * slider.width + now.x - start.x));
    },
    wipeEnd: (start, end) => {
      const dx = end.x - start.x;
      const step = dx < 0 ? 1 : -1;
      const target = Math.max(0, Math.min(slider.count - 1, slider.current + (dx === 0 ? 0 : step)));
      if (target !== slider.current) slider.go(target, true);
      else $ul.animate({ marginLeft: -slider.current * slider.width }, slider.duration(200));
    },
  });
  slider.on('destroy', () => $ul.zelWipe('off'));
}

addFeature({
  name: 'slideall',
  defaults: { slideall: false },
  setup(slider) {
    if (!slider.opts.slideall) return;
    slider.mode = stripMode;
    slider.$items.addClass('zq_slides_li_shift');
    slider.on('build', () => {
      slider.$slides.children('ul').css({ width: slider.count * slider.width, marginLeft: -Math.max(0, slider.current) * slider.width });
    });
    dragStrip(slider);
  },
});
