/*
 * `responsive`: the gallery follows the browser window and the element that holds it, scaled by
 * `resizer` but never below `minscale` and never above its own size (the size of its pictures).
 * In fullscreen it follows the screen. A new scale resizes the slides and rebuilds controller, buttons and layout; during a
 * transition it waits for the transition's end. A running slide show goes on 500 ms later.
 */

const RESUME_AFTER_SCALE_MS = 500;

function setScale(slider, scale) {
  slider.scale = scale;
  slider.width = Math.floor(slider.baseWidth * scale);
  slider.height = Math.floor(slider.baseHeight * scale);
  slider.scaled = scale < 1;
}

function applyScale(slider, scale) {
  slider.pendingScale = null;
  if (scale === slider.scale) return;
  setScale(slider, scale);
  slider.rebuild();
  slider.slideShow.schedule(RESUME_AFTER_SCALE_MS);
}

addFeature({
  name: 'responsive',
  defaults: { responsive: false, minscale: 0.3 },
  setup(slider) {
    if (!slider.opts.responsive) return;
    slider.pendingScale = null;
    const minScale = Math.min(1, Number(slider.opts.minscale) || 0);
    // The first scale is known before the first build, so the gallery is laid out once at its size.
    let built = false;
    const onScale = (availableWidth, availableHeight, scale) => {
      const target = Math.max(minScale, scale);
      if (!built) setScale(slider, target);
      else if (slider.state === 'none') applyScale(slider, target);
      else slider.pendingScale = target;
    };
    slider.on('prepare', () => {
      $(window).zelResizer({
        width: slider.$wrapper.outerWidth(),
        height: slider.$wrapper.outerHeight(),
        container: () => (document.fullscreenElement === slider.wrapper ? null : slider.$wrapper.parent()[0]),
        callback: onScale,
      });
      built = true;
    });
    slider.on('settle', () => {
      if (slider.pendingScale !== null) applyScale(slider, slider.pendingScale);
    });
    slider.on('destroy', () => $(window).zelResizer('off', onScale));
  },
});
