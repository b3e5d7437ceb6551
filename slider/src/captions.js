/*
 * Slide descriptions (the span of each slide). In block mode the description of the new slide comes
 * into view after the transition, as `cmteffect` says, and fades out when the slide is left. In
 * "slideall" mode the descriptions stay visible as strips at the bottom of the pictures.
 */

const CAPTION_MS = 500;
const CAPTION_PADDING = 10;
const CUSTOM_CAPTION_BOTTOM = 30;
const BANNER_CAPTION_INDENT = 140;
const PLAIN_CAPTION_INDENT = 15;

function captionOf(slider, i) {
  return slider.$items.eq(i).children('span').not('.zq_topicbase');
}

function hasBanner(slider, i) {
  return slider.opts.showbanner && slider.$items.eq(i).children('.zq_topicbase').length > 0;
}

// The height a number or dot controller takes at the bottom of the slides (0 elsewhere). A caption
// at the bottom grows by it, so the entries sit on the caption's bar below the words, not on them.
function bottomControllerHeight(slider) {
  const { controller } = slider;
  if (!controller || !controller.$body || controller.below) return 0;
  return controller.$body.outerHeight() + (Number(slider.opts.controllerpos.bottom) || 0);
}

// Where the caption starts and where it ends, for the given `cmteffect`.
function captionPlacement(slider, i, $span, effect) {
  const { width: W, height: H } = slider;
  let padLeft = CAPTION_PADDING;
  let width = W;
  if (effect === 'down') padLeft = hasBanner(slider, i) ? BANNER_CAPTION_INDENT : PLAIN_CAPTION_INDENT;
  if (effect.startsWith('custom')) width = Math.round(W * (Number(slider.opts.cmtwidth) || 0.6));
  const padBottom = CAPTION_PADDING + (effect === 'down' ? 0 : bottomControllerHeight(slider));
  $span.css({ paddingLeft: padLeft, paddingBottom: padBottom, width: width - padLeft - CAPTION_PADDING });
  const h = $span.outerHeight();
  const bottom = H - h;
  switch (effect) {
    case 'down':
      return { from: { left: 0, top: -h }, to: { top: 0 } };
    case 'left':
      return { from: { left: -W, top: bottom }, to: { left: 0 } };
    case 'right':
      return { from: { left: W, top: bottom }, to: { left: 0 } };
    case 'fade':
      return { from: { left: 0, top: bottom, opacity: 0 }, to: { opacity: 1 } };
    case 'custom':
    case 'customl':
    case 'customr': {
      const side = effect === 'custom' ? (Math.random() < 0.5 ? 'customl' : 'customr') : effect;
      const left = side === 'customl' ? 0 : W - width;
      const top = H - CUSTOM_CAPTION_BOTTOM - h;
      return { from: { left, top, opacity: 0 }, to: { opacity: 1 } };
    }
    default:
      return { from: { left: 0, top: H }, to: { top: bottom } };
  }
}

function showCaption(slider, i, token) {
  const effect = String(slider.opts.cmteffect);
  const $span = captionOf(slider, i);
  if (!$span.length || effect === 'none') return undefined;
  $span.stop(true).css({ display: 'block', visibility: 'hidden', opacity: 1 });
  const { from, to } = captionPlacement(slider, i, $span, effect);
  $span.css(from).css('visibility', 'visible');
  return token.animate($span, to, slider.duration(CAPTION_MS), 'swing');
}

addFeature({
  name: 'captions',
  defaults: { cmteffect: 'up', cmtwidth: 0.6 },
  setup(slider) {
    const $spans = slider.$items.children('span');
    $spans.addClass(slider.opts.slideall ? 'zq_slides_span zq_slides_shiftspan' : 'zq_slides_span zq_slides_blockspan');
    slider.on('build', () => $spans.css('width', slider.width - 2 * CAPTION_PADDING));
    if (slider.opts.slideall) return;
    slider.on('leave', (from) => captionOf(slider, from).stop(true).fadeOut(slider.duration(200)));
    slider.on('reveal', (n, token) => showCaption(slider, n, token));
  },
});
