/*
 * Previous/next buttons (`showbutton`): div.zq_navi_btn.zq_navi_prev / .zq_navi_next on the slide
 * area, vertically centred. They slide in while the visitor is at the gallery, except the previous
 * button on the first slide and the next button on the last; otherwise they slide out of view.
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
    this.$buttons = make('zq_navi_prev', -1, 'Previous').add(make('zq_navi_next', 1, 'Next')).appendTo(slider.$slides);
    this.$buttons.each((_, btn) => {
      const $btn = $(btn);
      $btn.css({ top: Math.round((slider.height - $btn.outerHeight()) / 2) });
    });
    const step = (ev) => slider.go(slider.current + Number($(ev.currentTarget).attr('data-dir')), true);
    slider.listen(this.$buttons, 'click', step);
    activateOnKey(slider, this.$buttons, step);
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
      const shown = slider.over && possible;
      $btn.stop(true).attr('aria-hidden', String(!shown));
      if (shown) $btn.css('visibility', 'visible').animate({ [edge]: 0 }, ms);
      else $btn.animate({ [edge]: -$btn.outerWidth() - 5 }, ms, () => $btn.css('visibility', 'hidden'));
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
