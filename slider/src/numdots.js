/*
 * Number and dot controllers: div#control_body with one entry per slide over a translucent
 * div#control_base, placed by `controllerpos`. Hovering an entry (or sliding a finger across the
 * entries) shows that slide's thumbnail in a small preview box made from the page's div.zq_thumb.
 * When the entries do not fit in one row (many slides on a phone), only a window of them around the
 * current slide is shown; its end entries carry the class `more` while further slides lie beyond.
 */

const CONTROL_EXTRA_WIDTH = 20;
const BANNER_RESERVE = 150;
const PREVIEW_GAP = 8;
const PREVIEW_PADDING = 4;
// Entries shown at once when not all fit in one row: the current slide and two on either side.
const WINDOW_ENTRIES = 5;

function bannerReserve(opts) {
  return opts.showbanner && opts.controllerpos.bottom === undefined ? BANNER_RESERVE : 0;
}

class ThumbPreview {
  constructor(slider, $strip) {
    this.slider = slider;
    this.$box = $strip;
    this.$ul = $strip.children('ul');
    const o = slider.opts;
    this.border = Number(o.thumbborderwidth) || 0;
    this.cellWidth = (Number(o.thumb.width) || 0) + 2 * this.border;
    $strip.addClass('zq_box_kageattr zq_thumb_preview').attr('aria-hidden', 'true').hide();
    this.$imgs = this.$ul.find('img').addClass('zq_photo_frame').css({
      width: o.thumb.width,
      borderStyle: 'solid',
      borderColor: o.thumbbordercolor,
      borderWidth: this.border,
    });
  }

  // Outer height of thumbnail i at the preview's width (the strip is hidden, so it is not measured).
  pictureHeight(i) {
    const img = this.$imgs[i];
    const width = Number(this.slider.opts.thumb.width) || 0;
    const inner = img.naturalWidth ? Math.round((width * img.naturalHeight) / img.naturalWidth) : Number(this.slider.opts.thumb.height) || 0;
    return inner + 2 * this.border;
  }

  // Shows thumbnail i next to the entry box { left, top, width, height } (gallery coordinates).
  show(i, entry, below) {
    if (!this.$imgs.length) return;
    const speed = this.slider.duration(Number(this.slider.opts.thumbspeed) || 0);
    const boxWidth = this.cellWidth + 2 * PREVIEW_PADDING;
    const boxHeight = this.pictureHeight(i) + 2 * PREVIEW_PADDING;
    const left = Math.max(0, Math.min(this.slider.width - boxWidth, entry.left + (entry.width - boxWidth) / 2));
    const top = below ? entry.top + entry.height + PREVIEW_GAP : entry.top - PREVIEW_GAP - boxHeight;
    const scroll = { left: -i * this.cellWidth };
    this.$box.stop(true).css({ width: boxWidth - 2 * PREVIEW_PADDING, height: boxHeight - 2 * PREVIEW_PADDING, top });
    if (this.$box.is(':visible')) {
      this.$box.animate({ left, opacity: 1 }, speed);
      this.$ul.stop(true).animate(scroll, speed);
    } else {
      this.$box.css({ left, opacity: 0 }).show().animate({ opacity: 1 }, speed);
      this.$ul.stop(true).css(scroll);
    }
  }

  hide() {
    this.$box.stop(true).fadeOut(this.slider.duration(150));
  }
}

class NumberController {
  constructor(slider, kind) {
    this.slider = slider;
    this.kind = kind;
    const $strip = slider.$wrapper.children('.zq_thumb');
    this.preview = $strip.length ? new ThumbPreview(slider, $strip) : null;
  }

  build() {
    const { slider } = this;
    const o = slider.opts;
    const pos = o.controllerpos;
    this.below = pos.bottom === undefined;
    const entryClass = this.kind === 'dot' ? 'zq_control_dot' : `${slider.touch ? 'zq_ctrlnum_iPad' : 'zq_control_num'} zq_box_kageattr`;
    const $ul = $('<ul></ul>');
    for (let i = 0; i < slider.count; i++) {
      $('<li></li>').addClass(entryClass).text(i + 1).attr('aria-label', `${i + 1} / ${slider.count}`).appendTo($ul);
    }
    this.$body = $('<div id="control_body"></div>').append($ul);
    this.$base = $('<div id="control_base" class="zq_control_base_attr"></div>').css('opacity', 0.4);
    if (this.kind === 'dot') this.$base.hide();
    const $holder = slider.$ctrlHolder || slider.$wrapper;
    $holder.append(this.$base, this.$body);
    this.$entries = $ul.children();
    this.select = rovingEntries(slider, $ul, this.$entries, 'Slides');
    this.place(pos, bannerReserve(o));
    this.bindEntries();
    this.mark(slider.current);
  }

  place(pos, reserve) {
    const W = this.slider.width;
    const entriesWidth = this.fitWindow(W - reserve - 2 * CONTROL_EXTRA_WIDTH);
    this.showWindow(this.slider.current);
    const width = Math.max(0, Math.min(entriesWidth + CONTROL_EXTRA_WIDTH, W - reserve - CONTROL_EXTRA_WIDTH));
    this.$body.css('width', width);
    const outerWidth = this.$body.outerWidth();
    const box = {};
    if (pos.centerx) box.left = reserve + Math.round((W - reserve - outerWidth) / 2);
    else if (pos.left !== undefined) box.left = reserve + Number(pos.left);
    else box.right = Number(pos.right) || 0;
    if (pos.bottom !== undefined) box.bottom = Number(pos.bottom);
    else box.top = Number(pos.top) || 0;
    this.$body.css(box);
    this.$base.css({ ...box, width: outerWidth, height: this.$body.outerHeight() });
  }

  // The number of entries shown at once: all when they fit in one row of the available width, else
  // WINDOW_ENTRIES or as many as fit, at least three. Returns the width of the entries shown.
  fitWindow(available) {
    const widths = this.$entries.map((_, li) => $(li).outerWidth(true)).get();
    const total = widths.reduce((sum, w) => sum + w, 0);
    const widest = Math.max(0, ...widths);
    this.windowSize = total <= available || widest === 0 ? widths.length : Math.max(3, Math.min(WINDOW_ENTRIES, Math.floor(available / widest)));
    // No window is applied to the new entries yet.
    this.windowStart = -1;
    return this.windowSize === widths.length ? total : this.windowSize * widest;
  }

  // Shows the window of entries around slide n (plain DOM: it runs on every request).
  showWindow(n) {
    const count = this.$entries.length;
    const size = this.windowSize;
    if (size >= count) return;
    const start = Math.max(0, Math.min(count - size, n - Math.floor(size / 2)));
    const end = start + size - 1;
    if (start === this.windowStart) return;
    this.windowStart = start;
    this.$entries.each((i, li) => {
      li.style.display = i >= start && i <= end ? '' : 'none';
      li.classList.toggle('more', (i === start && start > 0) || (i === end && end < count - 1));
    });
  }

  entryBox(entry) {
    const body = this.$body.position();
    const own = $(entry).position();
    return { left: body.left + own.left, top: body.top + own.top, width: $(entry).outerWidth(), height: $(entry).outerHeight() };
  }

  showPreview(entry) {
    this.preview.show(this.$entries.index(entry), this.entryBox(entry), this.below);
  }

  bindEntries() {
    const { slider } = this;
    const indexOf = (el) => this.$entries.index(el);
    slider.listen(this.$entries, 'click', (ev) => slider.go(indexOf(ev.currentTarget), true));
    activateOnKey(slider, this.$entries, (ev) => slider.go(indexOf(ev.currentTarget), true));
    if (!this.preview) return;
    slider.listen(this.$entries, 'mouseenter', (ev) => this.showPreview(ev.currentTarget));
    slider.listen(this.$body, 'mouseleave', () => this.preview.hide());
    slider.listen(this.$body, 'touchmove', (ev) => {
      const touch = ev.originalEvent.touches[0];
      const entry = touch && $(document.elementFromPoint(touch.clientX, touch.clientY)).closest(this.$entries)[0];
      if (entry) this.showPreview(entry);
    });
    slider.listen(this.$body, 'touchend touchcancel', () => this.preview.hide());
  }

  // Slides the controller into view, or out of it over its nearer edge.
  slide(shown, ms) {
    const edge = this.below ? 'top' : 'bottom';
    const pos = this.slider.opts.controllerpos;
    const target = shown ? Number(pos[edge]) || 0 : -(this.$body.outerHeight() + PREVIEW_GAP);
    this.$body.add(this.$base).stop(true).animate({ [edge]: target }, ms);
  }

  unbuild() {
    if (this.$body) this.$body.add(this.$base).remove();
  }

  mark(n) {
    this.showWindow(n);
    this.select(n);
    this.$entries.removeClass('stay');
    this.$entries.eq(n).addClass('stay');
  }
}

addFeature({
  name: 'numdots',
  defaults: {
    controllerpos: { right: 10, top: 10, centerx: true, ratio: 1 },
    thumbspeed: 300,
  },
  // A given position replaces the default one as a whole (a bottom-left controller must not keep
  // the default right and top values).
  normalize(opts, given) {
    const pos = given.controllerpos;
    if (!pos) return;
    const placed = ['left', 'right', 'top', 'bottom'].some((k) => pos[k] !== undefined);
    opts.controllerpos = $.extend({ centerx: true, ratio: 1 }, placed ? {} : { right: 10, top: 10 }, pos);
  },
  setup(slider) {
    const kind = slider.opts.controller;
    if (kind !== 'num' && kind !== 'dot') return;
    const controller = new NumberController(slider, kind);
    slider.controller = controller;
    slider.on('build', () => controller.build());
    slider.on('unbuild', () => controller.unbuild());
    slider.on('move', (n) => controller.mark(n));
    slider.on('request', (n) => {
      controller.showWindow(n);
      if (controller.preview) controller.preview.hide();
    });
  },
});
