/*
 * zelimgloader: waits for the img elements inside the matched elements, showing the share that has
 * finished loading (or failed) in `elmbar` (p.zel_progtext and the span of div.zel_progbar). When all
 * are complete, or `timeout` ms after the call, it shows 100 %, fades the bar out and calls back.
 */

const IMGLOADER_FIRST_CHECK_MS = 100;
const IMGLOADER_CHECK_MS = 60;
const IMGLOADER_FADE_MS = 300;

$.fn.zelimgloader = function (options) {
  const o = $.extend({ elmbar: null, callback() {}, progtext: 'Now reading.', timeout: 500 }, options);
  const images = this.find('img').get();
  const $bar = $(o.elmbar);
  const startedAt = Date.now();
  let complete = -1;
  const show = (percent) => {
    $bar.find('.zel_progtext').text(`${o.progtext}... ${percent} %`);
    $bar.find('.zel_progbar span').css('width', `${percent}%`);
  };
  const check = () => {
    const now = images.filter((img) => img.complete).length;
    if (now > complete) {
      complete = now;
      show(images.length ? Math.ceil((complete * 100) / images.length) : 100);
    }
    if (complete >= images.length || Date.now() - startedAt >= o.timeout) {
      show(100);
      $bar.fadeOut(IMGLOADER_FADE_MS);
      o.callback();
    } else {
      window.setTimeout(check, IMGLOADER_CHECK_MS);
    }
  };
  window.setTimeout(check, IMGLOADER_FIRST_CHECK_MS);
  return this;
};
