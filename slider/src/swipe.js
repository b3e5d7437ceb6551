// Swiping the slides (block mode): a drag to the left shows the next slide, to the right the previous one.

addFeature({
  name: 'swipe',
  setup(slider) {
    if (slider.opts.slideall) return;
    slider.$slides.zelWipe({
      wipeStart: (start, el, ev) => !$(ev.target).closest('.zq_navi_btn').length,
      wipeEnd: (start, end) => {
        const dx = end.x - start.x;
        if (dx === 0 || Math.abs(dx) < Math.abs(end.y - start.y)) return;
        slider.go(slider.current + (dx < 0 ? 1 : -1), true);
      },
    });
    slider.on('destroy', () => slider.$slides.zelWipe('off'));
  },
});
