/*
 * One transition from the current slide to slide n, and what follows it: the description and the
 * banner of the new slide come into view (800 ms after the effect, 100 ms when a request cut it
 * short), then the state returns to "none" and either the queued request is taken up or the
 * slider goes idle (where the slide show may schedule the next slide).
 */

const SETTLE_MS = 800;
const SETTLE_CUT_MS = 100;
const GALLERY_FADE_MS = 1000;

async function runTransition(slider, n) {
  const token = new TransitionToken();
  const from = slider.current;
  slider.token = token;
  slider.state = 'doing';
  slider.$slides.attr('aria-busy', 'true');
  slider.emit('leave', from);

  const choice = slider.first ? { name: 'first' } : slider.mode.choose(slider, n);
  slider.mode.mark(slider, n);
  slider.emit('move', n, from);
  // The running effect's name, for style sheets and diagnostics.
  slider.$wrapper.attr('data-zq-effect', choice.name);

  const playing = slider.mode.play(slider, choice, from, token);
  // The first transition fades the whole gallery in, unless the page has shown it already.
  const fading = slider.first && !slider.preShown ? token.animate(slider.$wrapper, { opacity: 1 }, slider.duration(GALLERY_FADE_MS), 'linear') : null;
  await Promise.all([playing, fading]);
  if (slider.destroyed) return;

  await token.wait(token.cut ? SETTLE_CUT_MS : SETTLE_MS);
  if (slider.destroyed) return;
  // The description and the banner come into view after a cut-short transition too. They have
  // their own token: a request that is already waiting, or one made now, puts them at their end.
  const revealToken = new TransitionToken();
  slider.token = revealToken;
  if (slider.queued !== null) revealToken.cutShort();
  await slider.series('reveal', n, revealToken);
  if (slider.destroyed) return;

  slider.first = false;
  slider.emit('settle');
  slider.state = 'none';
  slider.token = null;
  slider.$slides.attr('aria-busy', 'false');
  const queued = slider.queued;
  slider.queued = null;
  if (queued !== null) slider.go(queued);
  else slider.emit('idle');
}
