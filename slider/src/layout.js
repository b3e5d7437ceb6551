/*
 * Sizes of the gallery at the current scale: wrapper, slide area, slides and their pictures.
 * Features that add height below the slides (the thumbnail strip) extend the wrapper afterwards.
 */

addFeature({
  name: 'layout',
  setup(slider) {
    // The slides stay items of their list (an li may not be a group), each named by its number.
    slider.$items.each((i, li) => {
      $(li).attr({ 'aria-roledescription': 'slide', 'aria-label': `${i + 1} / ${slider.count}` });
    });
    slider.on('build', () => {
      const { width: W, height: H } = slider;
      slider.$wrapper.css({ width: W, height: H });
      slider.$slides.css({ width: W, height: H }).attr('aria-busy', String(slider.state !== 'none'));
      slider.$items.css({ width: W, height: H }).children('img').css({ width: W, height: H });
    });
  },
});
