/*
 * Whether the visitor is "at" the gallery: the mouse is over it (strip included) or the keyboard
 * focus is inside it. Buttons and the auto-hiding controller follow this through the hook "hover".
 * On touch devices there is no hover: the state starts "at" (the buttons are there without a first
 * tap) and a quick tap on a slide toggles it.
 */

const QUICK_TAP_MS = 300;

addFeature({
  name: 'hover',
  setup(slider) {
    slider.over = slider.touch;
    const set = (over) => {
      if (over === slider.over) return;
      slider.over = over;
      slider.emit('hover', over);
    };
    if (slider.touch) {
      let tapStart = 0;
      let moved = false;
      slider.listen(slider.$slides, 'touchstart', () => {
        tapStart = Date.now();
        moved = false;
      });
      slider.listen(slider.$slides, 'touchmove', () => {
        moved = true;
      });
      slider.listen(slider.$slides, 'touchend', (ev) => {
        const quickTap = !moved && Date.now() - tapStart < QUICK_TAP_MS;
        if (quickTap && !$(ev.target).closest('.zq_navi_btn').length) set(!slider.over);
      });
      return;
    }
    slider.listen(slider.$wrapper, 'mouseenter', () => set(true));
    // Leaving with the mouse ends the state unless the keyboard works inside (a control that was
    // only clicked keeps the focus without keeping the controls in view).
    slider.listen(slider.$wrapper, 'mouseleave', () => set(slider.wrapper.querySelector(':focus-visible') !== null));
    slider.listen(slider.$wrapper, 'focusin', () => set(true));
    slider.listen(slider.$wrapper, 'focusout', (ev) => {
      if (!slider.wrapper.contains(ev.relatedTarget) && !slider.wrapper.matches(':hover')) set(false);
    });
  },
});
