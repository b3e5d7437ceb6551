/*
 * A click on a slide picture opens the slide's link: in a new window for target "_blank",
 * otherwise in the current one. An empty link or "#" opens nothing.
 */

function slideLink(slider, i) {
  const $a = slider.$items.eq(i).children('a');
  const href = $a.attr('href');
  if (!href || href === '#') return null;
  return { href, target: $a.attr('target') || '' };
}

addFeature({
  name: 'links',
  setup(slider) {
    slider.$items.each((i, li) => {
      if (slideLink(slider, i)) $(li).children('img').addClass('zq_linked');
    });
    slider.listen(slider.$slides, 'click', '.zq_slides_li_block > img, .zq_slides_li_shift > img', (ev) => {
      const link = slideLink(slider, slider.$items.index($(ev.currentTarget).parent()));
      if (!link) return;
      ev.preventDefault();
      if (link.target === '_blank') window.open(link.href, '_blank', 'noopener');
      else window.location.href = link.href;
    });
  },
});
