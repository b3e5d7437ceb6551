/*
 * Helpers that several features use: keyboard activation, the roving Tab stop of a row of entries,
 * round control buttons over the slides, and the address of a slide's picture.
 */

// Enter and Space activate an element that plays the part of a button.
function activateOnKey(slider, $el, handler) {
  slider.listen($el, 'keydown', (ev) => {
    if (ev.key !== 'Enter' && ev.key !== ' ') return;
    ev.preventDefault();
    handler(ev);
  });
}

// One Tab stop for a row of entries (thumbnails, numbers, dots): only the current entry is in the
// Tab order; the arrow keys, Home and End move the focus along the row and select that slide.
// The row is a tab list whose entries are tabs (aria-selected marks the current slide).
function rovingEntries(slider, $list, $entries, label) {
  $list.attr({ role: 'tablist', 'aria-label': label });
  $entries.attr({ role: 'tab', tabindex: -1, 'aria-selected': 'false' });
  slider.listen($entries, 'keydown', (ev) => {
    const last = $entries.length - 1;
    const here = $entries.index(ev.currentTarget);
    const target = { ArrowLeft: here - 1, ArrowUp: here - 1, ArrowRight: here + 1, ArrowDown: here + 1, Home: 0, End: last }[ev.key];
    if (target === undefined) return;
    ev.preventDefault();
    ev.stopPropagation();
    const n = Math.max(0, Math.min(last, target));
    // Asked for first: a controller that shows a window of its entries brings entry n into it.
    slider.go(n, true);
    $entries.eq(n).trigger('focus');
  });
  return (n) => {
    $entries.not($entries.eq(n)).attr({ tabindex: -1, 'aria-selected': 'false' });
    $entries.eq(n).attr({ tabindex: 0, 'aria-selected': 'true' });
  };
}

// A round control button (fullscreen, play/pause) placed over the slide area.
function controlButton(slider, cls, label, onPress) {
  const $button = $('<button type="button"></button>').addClass(`zq_ctrl_btn ${cls}`).attr('aria-label', label);
  slider.listen($button, 'click', (ev) => {
    ev.stopPropagation();
    onPress();
  });
  return $button;
}

// The row of control buttons in the top corner of the slides that the number/dot controller
// leaves free.
function toolbarOf(slider) {
  if (!slider.$toolbar) {
    const pos = slider.opts.controllerpos || {};
    const ownControl = slider.opts.controller === 'num' || slider.opts.controller === 'dot';
    const controlAtTopRight = ownControl && pos.top !== undefined && pos.right !== undefined && !pos.centerx;
    slider.$toolbar = $('<div class="zq_toolbar"></div>')
      .addClass(controlAtTopRight ? 'zq_toolbar_left' : 'zq_toolbar_right')
      .appendTo(slider.$slides);
  }
  return slider.$toolbar;
}

// The address of the picture shown by slide i: the one the browser chose from the img's srcset (a
// double-size copy on a high-density screen), else its src while nothing has been chosen yet.
function slidePictureAddress(slider, i) {
  const img = slider.$items.eq(i).children('img')[0];
  return (img && img.currentSrc) || $(img).attr('src') || '';
}

// The picture shown by slide i, as a CSS url() value.
function slidePictureUrl(slider, i) {
  const src = slidePictureAddress(slider, i);
  return `url("${src.replace(/["\\\n]/g, '\\$&')}")`;
}
