/*
 * Deep links (`deeplink`): "#3" in the address opens slide 3, and moving through the gallery keeps
 * the address at the current slide. The history entry is replaced, not added, so Back leaves the
 * page instead of stepping through slides. Only the first gallery of a page owns the address.
 */

let hashOwner = null;

function slideInHash(count) {
  const match = /^#(\d+)$/.exec(window.location.hash);
  const n = match ? Number(match[1]) - 1 : -1;
  return n >= 0 && n < count ? n : -1;
}

function showInHash(n) {
  try {
    window.history.replaceState(window.history.state, '', `#${n + 1}`);
  } catch (e) {
    // Some pages opened from files refuse address changes; the gallery works on without them.
  }
}

addFeature({
  name: 'deeplink',
  defaults: { deeplink: true },
  setup(slider) {
    if (!slider.opts.deeplink || hashOwner) return;
    hashOwner = slider;
    const linked = slideInHash(slider.count);
    if (linked >= 0) slider.startSlide = linked;
    slider.on('move', (n) => {
      // Opening the page without a link leaves its address alone until the visitor moves.
      if (!slider.first || linked >= 0) showInHash(n);
    });
    slider.listen(window, 'hashchange', () => {
      const n = slideInHash(slider.count);
      if (n >= 0) slider.go(n, true);
    });
    slider.on('destroy', () => {
      hashOwner = null;
    });
  },
});
