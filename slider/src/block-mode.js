/*
 * Block mode (the default): the slides lie on top of each other and only the current one is shown.
 * During a transition the previous slide ("active reset") stays visible under the effect's cells
 * while the new one ("active") waits hidden; when the effect is over the new slide is revealed and
 * the previous one hidden.
 */

const blockMode = {
  choose: chooseEffect,

  mark(slider, n) {
    slider.$items.eq(slider.previous).removeClass('active reset');
    slider.$items.eq(slider.current).addClass('active reset');
    slider.$items.eq(n).removeClass('reset').addClass('active pending');
    slider.previous = slider.current;
    slider.current = n;
  },

  async play(slider, choice, from, token) {
    const n = slider.current;
    const builder = effectBuilders[choice.name];
    if (builder) {
      const ctx = { W: slider.width, H: slider.height, variant: choice.variant, inverted: !!choice.inverted, forward: n > from, opts: slider.opts };
      const plan = builder(ctx);
      if (plan.out) this.reveal(slider);
      await runCells(slider, plan, plan.out ? from : n, token);
    }
    this.reveal(slider);
    removeCells(slider);
  },

  reveal(slider) {
    slider.$items.eq(slider.previous).removeClass('active reset');
    slider.$items.eq(slider.current).removeClass('pending');
  },
};

addFeature({
  name: 'block-mode',
  setup(slider) {
    if (slider.opts.slideall) return;
    slider.mode = blockMode;
    slider.$items.addClass('zq_slides_li_block');
  },
});
