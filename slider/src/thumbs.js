/*
 * Thumbnail controller: the strip div.zq_thumb under the slides. As many thumbnails as fit are
 * visible, spread evenly; the strip scrolls by dragging (snapping to whole thumbnails) and keeps
 * the current thumbnail away from its edges.
 */

const THUMB_GAP = 10;
const STRIP_PADDING_TOP = 10;
const STRIP_SCROLL_MS = 400;

function decorateThumbs(slider, $lis) {
  const o = slider.opts;
  const border = Number(o.thumbborderwidth) || 0;
  const titleHeight = Number(o.thumb.titleheight) || 0;
  const $imgs = $lis.children('img').addClass('zq_thumb_frame').css({
    width: o.thumb.width,
    borderStyle: 'solid',
    borderColor: o.thumbbordercolor,
    borderWidth: border,
  });
  if (o.thumbporaloid) $imgs.css('borderBottomWidth', titleHeight + border);
  $lis.each((i, li) => {
    const title = $(li).children('img').attr('title') || '';
    $(li).attr('aria-label', title ? `${i + 1}: ${title}` : String(i + 1));
    if (!o.showthumbtitle || !title) return;
    const lift = (o.thumbporaloid ? titleHeight + 2 * border - 4 : border - 3) - (Number(o.thumbtitleoffset) || 0);
    // Titles are plain text from the page; they are inserted as text, never as markup.
    const $p = $('<p class="zq_span_h2"></p>').text(title);
    $('<span class="zq_thumb_caption"></span>').css('top', -lift).append($p).appendTo(li);
  });
}

class ThumbStrip {
  constructor(slider, $strip) {
    this.slider = slider;
    this.$strip = $strip;
    this.$ul = $strip.children('ul');
    this.$lis = this.$ul.children('li');
    this.count = this.$lis.length;
    this.first = 0;
  }

  layout() {
    const { slider } = this;
    const o = slider.opts;
    const W = slider.width;
    const outer = (Number(o.thumb.width) || 0) + 2 * (Number(o.thumbborderwidth) || 0);
    this.visible = Math.max(1, Math.floor(W / (outer + THUMB_GAP)));
    this.scrollable = this.count > this.visible;
    this.pitch = this.scrollable ? Math.round(W / this.visible) : outer + THUMB_GAP;
    this.offset = this.scrollable ? 0 : Math.round((W - this.count * this.pitch) / 2);
    this.$strip.css({ width: W, height: o.thumb.height, paddingTop: STRIP_PADDING_TOP });
    this.$ul.css({ width: this.count * this.pitch, top: STRIP_PADDING_TOP });
    this.$lis.css('width', this.pitch);
    slider.$wrapper.css('height', slider.height + this.$strip.outerHeight());
    this.scrollTo(this.first, false);
    this.keepVisible(slider.current);
  }

  get maxFirst() {
    return this.scrollable ? this.count - this.visible : 0;
  }

  leftFor(first) {
    return this.offset - first * this.pitch;
  }

  scrollTo(first, animated) {
    this.first = Math.max(0, Math.min(this.maxFirst, first));
    const left = this.leftFor(this.first);
    this.$ul.stop(true);
    if (animated) this.$ul.animate({ left }, this.slider.duration(STRIP_SCROLL_MS));
    else this.$ul.css('left', left);
  }

  // Scrolls the strip when thumbnail n sits at the edge of (or outside) the visible part.
  keepVisible(n) {
    if (n < 0 || n >= this.count) return;
    const position = n - this.first;
    if (position < 1 || position > this.visible - 2) this.scrollTo(n - Math.floor((this.visible - 1) / 2), true);
  }

  mark(n) {
    this.select(n);
    this.$lis.children('img').removeClass('zq_imgactive');
    this.$lis.eq(n).children('img').addClass('zq_imgactive');
    this.keepVisible(n);
  }

  // Dragging scrolls the strip; releasing snaps by at least one thumbnail in the drag's direction.
  enableDrag() {
    let startFirst = 0;
    this.$strip.zelWipe({
      wipeStart: () => {
        startFirst = this.first;
        this.$ul.stop(true);
        return this.scrollable;
      },
      wipeMove: (start, now) => {
        const left = this.leftFor(startFirst) + now.x - start.x;
        this.$ul.css('left', Math.max(this.leftFor(this.maxFirst), Math.min(this.leftFor(0), left)));
      },
      wipeEnd: (start, end) => {
        const dx = end.x - start.x;
        if (dx === 0) return;
        const steps = Math.max(1, Math.ceil(Math.abs(dx) / this.pitch));
        this.scrollTo(startFirst + (dx < 0 ? steps : -steps), true);
      },
    });
    this.slider.on('destroy', () => this.$strip.zelWipe('off'));
  }
}

addFeature({
  name: 'thumbs',
  defaults: {
    controller: 'thumb',
    thumb: { width: 100, height: 50, titleheight: 10 },
    showthumbtitle: false,
    thumbtitleoffset: 0,
    thumbborderwidth: 2,
    thumbbordercolor: '#EFEFEF',
    thumbporaloid: false,
  },
  setup(slider) {
    const $strip = slider.$wrapper.children('.zq_thumb');
    const controller = slider.opts.controller;
    if (controller !== 'thumb') {
      if (controller !== 'num' && controller !== 'dot') $strip.hide();
      return;
    }
    if (!$strip.length) return;
    const strip = new ThumbStrip(slider, $strip);
    decorateThumbs(slider, strip.$lis);
    strip.select = rovingEntries(slider, strip.$ul, strip.$lis, 'Thumbnails');
    slider.listen(strip.$lis, 'click', (ev) => slider.go(strip.$lis.index(ev.currentTarget), true));
    activateOnKey(slider, strip.$lis, (ev) => slider.go(strip.$lis.index(ev.currentTarget), true));
    slider.listen(strip.$lis, 'focusin', (ev) => strip.keepVisible(strip.$lis.index(ev.currentTarget)));
    slider.listen(strip.$lis.children('img'), 'mouseenter mouseleave', (ev) => {
      $(ev.currentTarget).toggleClass('zq_imghover', ev.type === 'mouseenter');
    });
    strip.enableDrag();
    slider.on('build', () => strip.layout());
    slider.on('move', (n) => strip.mark(n));
  },
});
