/*
 * Pictures in the order they are needed. The page asks for the first slide's picture first and
 * marks the other slides' pictures for lazy loading. The slider starts (the gallery fades in) as
 * soon as the picture of the slide shown first has arrived, or after FIRST_PICTURE_WAIT_MS when it
 * does not; then, from the frame after the one that shows it, the other slides' pictures are
 * requested, so that transitions find them loaded.
 * With `progress` the loading bar has done the waiting (it counts that picture too).
 */

const FIRST_PICTURE_WAIT_MS = 3000;

function slidePicture(slider, i) {
  return slider.$items.eq(i).children('img')[0];
}

function whenArrived(slider, img, done) {
  if (!img || img.complete) {
    done();
    return;
  }
  let waiting = true;
  const finish = () => {
    if (!waiting) return;
    waiting = false;
    slider.cancel(timer);
    done();
  };
  const timer = slider.later(finish, FIRST_PICTURE_WAIT_MS);
  slider.listen(img, 'load error', finish);
}

addFeature({
  name: 'preload',
  setup(slider) {
    slider.gates.push((next) => {
      const img = slidePicture(slider, slider.startSlide);
      if (img) {
        img.loading = 'eager';
        img.fetchPriority = 'high';
      }
      if (slider.opts.progress) next();
      else whenArrived(slider, img, next);
    });
    // The other pictures are asked for once the first one is on screen, not in the frame that shows it.
    slider.on('begin', () => {
      window.requestAnimationFrame(() => window.requestAnimationFrame(() => slider.$items.children('img').attr('loading', 'eager')));
    });
  },
});
