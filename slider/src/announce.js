/*
 * Screen readers hear each slide change: a polite live region inside the gallery announces
 * "3 / 18: caption" (the slide's title when it has one). Opening the page announces nothing.
 */

function slideTitle(slider, n) {
  const heading = slider.$items.eq(n).find('.zq_span_h1').first().text();
  return heading || slider.$wrapper.children('.zq_thumb').find('img').eq(n).attr('title') || '';
}

addFeature({
  name: 'announce',
  setup(slider) {
    const $live = $('<div class="zq_live" aria-live="polite" aria-atomic="true"></div>').appendTo(slider.$wrapper);
    slider.on('move', (n) => {
      if (slider.first) return;
      const title = slideTitle(slider, n);
      $live.text(`${n + 1} / ${slider.count}${title ? `: ${title}` : ''}`);
    });
  },
});
