/*
 * Banners: a ribbon across the top-left corner of a slide whose link carries a `data-topic`.
 * It turns from 0° (out of view above the slide) to -45° once the slide's description is shown,
 * and back when the slide is left.
 */

const BANNER_LEFT = -85;
const BANNER_TOP = -36;
const BANNER_IN_MS = 300;
const BANNER_OUT_MS = 200;

function bannerOf(slider, i) {
  return slider.$items.eq(i).children('.zq_topicbase');
}

function turnBanner($banner, angle, ms) {
  return new Promise((resolve) => {
    $banner.zelStopRotate().zelRotate({ animateTo: angle, duration: ms, callback: resolve });
  });
}

addFeature({
  name: 'banners',
  defaults: { showbanner: false },
  setup(slider) {
    if (!slider.opts.showbanner) return;
    slider.$items.each((_, li) => {
      const topic = $(li).children('a').attr('data-topic');
      if (!topic) return;
      // The topic is the photographer's plain text: it is inserted as text, never as markup.
      const $banner = $('<span class="zq_topicbase zq_topic1"><p></p></span>').css({ left: BANNER_LEFT, top: BANNER_TOP, display: 'none' });
      $banner.children('p').text(topic);
      $banner.insertAfter($(li).children('img').first()).zelRotate(0);
    });
    slider.on('leave', (from) => {
      const $banner = bannerOf(slider, from);
      if ($banner.is(':visible')) turnBanner($banner, 0, slider.duration(BANNER_OUT_MS)).then(() => $banner.hide());
    });
    slider.on('reveal', (n, token) => {
      const $banner = bannerOf(slider, n);
      if (!$banner.length) return undefined;
      $banner.show().zelStopRotate().zelRotate(token.cut ? -45 : 0);
      return token.cut ? undefined : turnBanner($banner, -45, slider.duration(BANNER_IN_MS));
    });
  },
});
