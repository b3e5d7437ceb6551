// The arrow keys move to the previous or next slide while the keyboard focus is in the gallery.

addFeature({
  name: 'keyboard',
  setup(slider) {
    slider.listen(slider.$wrapper, 'keydown', (ev) => {
      const step = { ArrowLeft: -1, ArrowRight: 1 }[ev.key];
      if (!step) return;
      ev.preventDefault();
      slider.go(slider.current + step, true);
    });
  },
});
