/*
 * zelslider: turns a gallery block into a slider.
 *
 *   div#zq_wrapperN
 *     div.zq_slides > ul > li        one slide each: img, optional a[href][target][data-topic], optional span
 *     div.zq_thumb  > ul > li > img  the thumbnails, by the same index
 *
 * This file holds the state and the request logic. Every feature (layout, effects, controllers,
 * buttons, slide show, ...) lives in its own file, adds its option defaults and registers a set-up
 * function with addFeature(); the set-up subscribes to the slider's hooks:
 *
 *   prepare             before the first build: a feature that chooses the slide size sets it here
 *   build / unbuild     lay out (again) at the current slide size; clear what build made
 *   request (n)         a slide was asked for (before any state change)
 *   choice              the request came from the visitor, not from the slide show
 *   leave (from)        a transition away from slide `from` begins
 *   move (n, from)      slide n became current; controllers and buttons follow
 *   reveal (n, token)   asynchronous, in order: bring the description and the banner into view
 *   settle              the transition is over (the state is about to return to "none")
 *   idle                nothing is queued: the slider waits for the next request
 *   destroy             remove everything outside the restored markup
 */

const features = [];

const coreDefaults = {
  width: 600,
  height: 300,
  transitduration: 1000,
  transit: { accel: 2, easing: '' },
  // Passed by the generated page; the slider has no use for them.
  mouseflick: false,
  identifier: '',
};

let instanceCount = 0;

function addFeature(feature) {
  features.push(feature);
}

function mergeOptions(given) {
  const defaults = $.extend(true, {}, coreDefaults, ...features.map((f) => f.defaults || {}));
  const opts = $.extend(true, defaults, given);
  for (const feature of features) {
    if (feature.normalize) feature.normalize(opts, given);
  }
  return opts;
}

function mediaMatches(query) {
  return typeof window.matchMedia === 'function' && window.matchMedia(query).matches;
}

class Slider {
  constructor(wrapper, options) {
    this.wrapper = wrapper;
    this.$wrapper = $(wrapper);
    this.ns = '.zelslider' + (++instanceCount);
    this.saved = { html: wrapper.innerHTML, attributes: Array.from(wrapper.attributes, (a) => [a.name, a.value]) };
    this.opts = mergeOptions(options || {});
    // Tablets that present themselves as desktops are recognised by their coarse pointer.
    this.touch = /iPhone|iPad|iPod|Android/.test(navigator.userAgent) || mediaMatches('(hover: none) and (pointer: coarse)');
    this.reducedMotion = mediaMatches('(prefers-reduced-motion: reduce)');

    this.$slides = this.$wrapper.children('.zq_slides');
    this.$items = this.$slides.children('ul').children('li');
    this.count = this.$items.length;
    this.baseWidth = this.opts.width;
    this.baseHeight = this.opts.height;
    this.width = this.baseWidth;
    this.height = this.baseHeight;
    this.scale = 1;
    this.scaled = false;

    // The slide shown first (a feature may choose another than slide 0). Another slide starts as
    // current, so that moving to the first one runs a real transition (the gallery's fade-in).
    this.startSlide = 0;
    this.current = 1;
    this.previous = 0;
    this.state = 'none';
    this.queued = null;
    this.first = true;
    this.preShown = false;
    this.slideshow = !!this.opts.autoslideshow;
    this.token = null;
    this.destroyed = false;

    this.hooks = {};
    this.bound = new Set();
    this.timers = new Set();
    // Functions (next) that hold the start until they call next(), run one after another.
    this.gates = [];
    this.mode = null;
  }

  on(name, fn) {
    (this.hooks[name] = this.hooks[name] || []).push(fn);
  }

  emit(name, ...args) {
    for (const fn of this.hooks[name] || []) fn(...args);
  }

  // Runs the asynchronous handlers of a hook one after another.
  async series(name, ...args) {
    for (const fn of this.hooks[name] || []) {
      await fn(...args);
      if (this.destroyed) return;
    }
  }

  // Binds an event handler that destroy() removes again.
  listen(target, events, selectorOrHandler, handler) {
    const $target = $(target);
    const names = events.split(' ').map((e) => e + this.ns).join(' ');
    if (handler) $target.on(names, selectorOrHandler, handler);
    else $target.on(names, selectorOrHandler);
    $target.each((_, el) => this.bound.add(el));
  }

  later(fn, ms) {
    const id = window.setTimeout(() => {
      this.timers.delete(id);
      fn();
    }, ms);
    this.timers.add(id);
    return id;
  }

  cancel(id) {
    window.clearTimeout(id);
    this.timers.delete(id);
  }

  // Animation length for decorative motion; shortened for visitors who ask for reduced motion.
  duration(ms) {
    return this.reducedMotion ? Math.min(ms, 150) : ms;
  }

  get transitDuration() {
    const t = Number(this.opts.transitduration) || 0;
    return this.reducedMotion ? Math.min(t, 200) : t;
  }

  start() {
    for (const feature of features) {
      if (feature.setup) feature.setup(this);
    }
    const gates = this.gates.slice();
    const next = () => {
      if (this.destroyed) return;
      const gate = gates.shift();
      if (gate) gate(next);
      else this.begin();
    };
    next();
  }

  begin() {
    // A page whose style sheet shows the first slide before the slider starts keeps it in view: the
    // gallery then does not fade in from nothing.
    this.preShown = this.$wrapper.css('visibility') === 'visible' && Number(this.$wrapper.css('opacity')) === 1;
    if (this.preShown) this.$wrapper.css('opacity', 1);
    this.$wrapper.css('visibility', 'visible').attr({ role: 'region', 'aria-roledescription': 'carousel', 'aria-label': 'Gallery' });
    this.emit('prepare');
    this.emit('build');
    this.emit('begin');
    this.current = this.startSlide === 0 ? 1 : 0;
    this.previous = this.startSlide === 0 ? 0 : 1;
    this.go(this.startSlide);
  }

  rebuild() {
    this.emit('unbuild');
    this.emit('build');
  }

  index(n) {
    if (n >= this.count) return 0;
    if (n < 0) return this.count - 1;
    return n;
  }

  // Moves to slide n; `user` marks a visitor's choice (click, key, swipe) as opposed to the slide show.
  go(n, user) {
    if (this.destroyed || this.count === 0) return;
    const target = this.index(n);
    if (user) this.emit('choice');
    if (this.state !== 'none') {
      // While a transition runs only the last request counts: one for the slide being shown
      // withdraws the waiting request, any other waits and cuts the transition short.
      this.queued = target === this.current ? null : target;
      if (this.queued === null) return;
      this.emit('request', target);
      this.state = 'ending';
      this.token.cutShort();
      return;
    }
    if (target === this.current) return;
    this.emit('request', target);
    runTransition(this, target);
  }

  destroy() {
    this.destroyed = true;
    if (this.token) this.token.cutShort();
    this.emit('destroy');
    for (const id of this.timers) window.clearTimeout(id);
    this.$wrapper.find('*').addBack().stop(true).zelStopRotate();
    $(Array.from(this.bound)).off(this.ns);
    this.wrapper.innerHTML = this.saved.html;
    for (const { name } of Array.from(this.wrapper.attributes)) this.wrapper.removeAttribute(name);
    for (const [name, value] of this.saved.attributes) this.wrapper.setAttribute(name, value);
    this.$wrapper.removeData('zelslider');
  }
}

// $(wrapper).zelslider(options) starts the slider on the first matched element;
// $(wrapper).zelslider('destroy') stops it and restores the original markup.
$.fn.zelslider = function (options) {
  const wrapper = this[0];
  if (!wrapper) return this;
  const running = $.data(wrapper, 'zelslider');
  if (options === 'destroy') {
    if (running) running.destroy();
    return this;
  }
  if (running || typeof options === 'string') return this;
  const slider = new Slider(wrapper, options);
  $.data(wrapper, 'zelslider', slider);
  slider.start();
  return this;
};
