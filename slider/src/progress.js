/*
 * `progress`: before the slider starts, a bar over the gallery shows how many thumbnails (and the
 * picture of the slide shown first) have loaded (`zelimgloader`). The gallery is wrapped in div#<wrapper id>mama, which holds the bar.
 */

addFeature({
  name: 'progress',
  defaults: { progress: false, progtext: 'Now Reading.' },
  setup(slider) {
    if (!slider.opts.progress) return;
    const { $wrapper } = slider;
    slider.gates.push((begin) => {
      const id = `${$wrapper.attr('id') || 'wrap'}mama`;
      $wrapper.wrap($('<div class="zel_mama"></div>').attr('id', id));
      const marginTop = parseFloat($wrapper.css('marginTop')) || 0;
      const $bar = $('<div class="zel_progress"><p class="zel_progtext"></p><div class="zel_progbar"><span></span></div></div>')
        .css({ width: Math.round(slider.width * 0.6), marginLeft: -Math.round(slider.width * 0.3) })
        .insertAfter($wrapper);
      // Centred on the gallery, which may be wider than the element holding it (a fixed-size gallery on a phone).
      $bar.css({
        top: marginTop + Math.round(($wrapper.outerHeight() - $bar.outerHeight()) / 2),
        left: $wrapper[0].offsetLeft + Math.round($wrapper.outerWidth() / 2),
      });
      const $thumbs = $wrapper.children('.zq_thumb');
      const $first = slider.$items.eq(slider.startSlide);
      const $watched = $thumbs.find('img').length ? $thumbs.add($first) : slider.$slides;
      // The bar counts pictures that arrive, so the page's lazy pictures are asked for at once.
      $watched.find('img').attr('loading', 'eager');
      $watched.zelimgloader({ elmbar: $bar, progtext: slider.opts.progtext, callback: begin });
    });
    slider.on('settle', () => $wrapper.siblings('.zel_progress').remove());
    slider.on('destroy', () => {
      $wrapper.siblings('.zel_progress').stop(true).remove();
      if ($wrapper.parent().hasClass('zel_mama')) $wrapper.unwrap();
    });
  },
});
