/*
 * Previous/next buttons (`showbutton`): div.zq_navi_btn.zq_navi_prev / .zq_navi_next on the slide
 * area, vertically centred. They slide in while the visitor is at the gallery, except the previous
 * button on the first slide and the next button on the last; otherwise they slide out of view.
 * They come first in the Tab order and are always focusable: a button that has the keyboard
 * focus is in view, and one that cannot move (first or last slide) says so with aria-disabled.
 */

const BUTTON_SLIDE_MS = 300;

class NaviButtons {
  constructor(slider) {
    this.slider = slider;
    this.$buttons = $();
  }

  build() {
    const { slider } = this;
    const make = (cls, dir, label) => $('<div></div>')
      .addClass(`zq_navi_btn ${cls}`)
      .attr({ 'data-dir': dir, tabindex: 0, role: 'button', 'aria-label': label });
    this.$buttons = make('zq_navi_prev', -1, 'Previous').add(make('zq_navi_next', 1, 'Next')).prependTo(slider.$slides);
    this.$buttons.each((_, btn) => {
      const $btn = $(btn);
      $btn.css({ top: Math.round((slider.height - $btn.outerHeight()) / 2) });
    });
    const step = (ev) => {
      if ($(ev.currentTarget).attr('aria-disabled') !== 'true') slider.go(slider.current + Number($(ev.currentTarget).attr('data-dir')), true);
    };
    slider.listen(this.$buttons, 'click', step);
    activateOnKey(slider, this.$buttons, step);
    slider.listen(this.$buttons, 'focus blur', () => this.update(slider.duration(BUTTON_SLIDE_MS)));
    this.update(0);
  }

  unbuild() {
    this.$buttons.remove();
  }

  update(ms) {
    const { slider } = this;
    this.$buttons.each((_, btn) => {
      const $btn = $(btn);
      const back = Number($btn.attr('data-dir')) < 0;
      const edge = back ? 'left' : 'right';
      const possible = back ? slider.current > 0 : slider.current < slider.count - 1;
      const shown = btn.matches(':focus-visible') || (slider.over && possible);
      $btn.stop(true).css('visibility', 'visible').attr('aria-disabled', String(!possible));
      $btn.animate({ [edge]: shown ? 0 : -$btn.outerWidth() - 5 }, ms);
    });
  }
}

addFeature({
  name: 'buttons',
  defaults: { showbutton: false },
  setup(slider) {
    if (!slider.opts.showbutton) return;
    const buttons = new NaviButtons(slider);
    slider.on('build', () => buttons.build());
    slider.on('unbuild', () => buttons.unbuild());
    slider.on('hover', () => buttons.update(slider.duration(BUTTON_SLIDE_MS)));
    slider.on('move', () => buttons.update(slider.duration(BUTTON_SLIDE_MS)));
  },
});
