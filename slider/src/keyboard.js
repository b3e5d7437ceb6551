/*
 * The arrow keys move to the previous or next slide while the keyboard focus is in the gallery,
 * and also while the page itself has the focus (nothing inside it is focused) when the page holds
 * only this gallery. Keys with a modifier are left to the browser (Alt+Left goes back).
 */

const ARROW_STEPS = { ArrowLeft: -1, ArrowRight: 1 };

function arrowStep(ev) {
  if (ev.altKey || ev.ctrlKey || ev.metaKey || ev.shiftKey) return 0;
  return ARROW_STEPS[ev.key] || 0;
}

function pageHasFocus(ev) {
  return ev.target === document.body || ev.target === document.documentElement;
}

addFeature({
  name: 'keyboard',
  setup(slider) {
    const onKey = (ev) => {
      const step = arrowStep(ev);
      if (!step) return;
      ev.preventDefault();
      slider.go(slider.current + step, true);
    };
    slider.listen(slider.$wrapper, 'keydown', onKey);
    slider.listen(document, 'keydown', (ev) => {
      if (pageHasFocus(ev) && document.querySelectorAll('.zq_slides').length === 1) onKey(ev);
    });
  },
});
