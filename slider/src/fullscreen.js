/*
 * `fullscreen`: a button over the slides shows the gallery on the whole screen (Fullscreen API) and
 * back; Esc leaves as everywhere. Browsers that cannot show an element in fullscreen get no button.
 * In fullscreen a responsive gallery scales to the screen, up to the size of its pictures.
 */

addFeature({
  name: 'fullscreen',
  defaults: { fullscreen: true },
  setup(slider) {
    if (!slider.opts.fullscreen || !document.fullscreenEnabled) return;
    const isFullscreen = () => document.fullscreenElement === slider.wrapper;
    const $button = controlButton(slider, 'zq_fullscreen', 'Fullscreen', () => {
      const request = isFullscreen() ? document.exitFullscreen() : slider.wrapper.requestFullscreen();
      // A refusal (no user gesture, a policy) leaves the page as it is.
      if (request && request.catch) request.catch(() => {});
    });
    $button.attr('aria-pressed', 'false');
    slider.on('begin', () => toolbarOf(slider).append($button));
    slider.listen(document, 'fullscreenchange', () => {
      $button.attr('aria-pressed', String(isFullscreen()));
      slider.$wrapper.toggleClass('zq_is_fullscreen', isFullscreen());
    });
    slider.on('destroy', () => {
      if (isFullscreen()) document.exitFullscreen();
    });
  },
});
