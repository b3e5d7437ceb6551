/*
 * Slide show: one slide per `slideshow_interval`, wrapping from the last slide to the first.
 * A visitor's choice leaves it running, stops it or pauses it, as `autoslidepause` (0, 1, 2) says.
 * Page elements given as `toggleslide`, `playslide` and `stopslide` control it by click. Whenever
 * the slide show runs, a pause button is in view over the slides (moving content must be
 * stoppable); once paused it stays as a play button.
 */

class SlideShow {
  constructor(slider) {
    this.slider = slider;
    this.timer = null;
    this.resumeTimer = null;
    this.$toggle = controlButton(slider, 'zq_playpause', '', () => (slider.slideshow ? this.stop() : this.play()));
  }

  // Puts the play/pause button in view once a slide show runs and keeps its label current.
  showState() {
    const { slider } = this;
    if (slider.slideshow && !this.$toggle.parent().length) toolbarOf(slider).prepend(this.$toggle);
    this.$toggle.attr('data-paused', String(!slider.slideshow)).attr('aria-label', slider.slideshow ? 'Pause slide show' : 'Play slide show');
  }

  schedule(ms) {
    const { slider } = this;
    this.clear();
    if (slider.slideshow && slider.state === 'none') this.timer = slider.later(() => slider.go(slider.current + 1), ms);
  }

  clear() {
    if (this.timer !== null) this.slider.cancel(this.timer);
    this.timer = null;
  }

  play() {
    this.slider.cancel(this.resumeTimer);
    this.slider.slideshow = true;
    this.showState();
    this.schedule(this.interval);
  }

  stop() {
    this.slider.cancel(this.resumeTimer);
    this.slider.slideshow = false;
    this.showState();
    this.clear();
  }

  pause(ms) {
    this.stop();
    this.resumeTimer = this.slider.later(() => this.play(), ms);
  }

  get interval() {
    return Number(this.slider.opts.slideshow_interval) || 0;
  }
}

addFeature({
  name: 'slideshow',
  defaults: {
    autoslideshow: false,
    slideshow_interval: 4000,
    autoslidepause: 0,
    autopause_interval: 30000,
    toggleslide: null,
    playslide: null,
    stopslide: null,
  },
  setup(slider) {
    const o = slider.opts;
    const show = new SlideShow(slider);
    slider.slideShow = show;
    slider.on('begin', () => show.showState());
    slider.on('move', () => show.clear());
    slider.on('idle', () => show.schedule(show.interval));
    slider.on('choice', () => {
      if (!slider.slideshow) return;
      if (Number(o.autoslidepause) === 1) show.stop();
      else if (Number(o.autoslidepause) === 2) show.pause(Number(o.autopause_interval) || 0);
    });
    if (o.toggleslide) slider.listen(o.toggleslide, 'click', () => (slider.slideshow ? show.stop() : show.play()));
    if (o.playslide) slider.listen(o.playslide, 'click', () => show.play());
    if (o.stopslide) slider.listen(o.stopslide, 'click', () => show.stop());
  },
});
