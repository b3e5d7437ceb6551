/*
 * The transition effects and how one is chosen for each move.
 *
 * Variants of the effects in use are numbered consecutively in table order; `effectseq` and the
 * random draw both work with these numbers.
 */

const EFFECT_TABLE = [
  ['fade', 1],
  ['shift', 8],
  ['door', 2],
  ['stripe', 6],
  ['cube', 7],
  ['dropblock', 9],
  ['popblock', 4],
  ['foldscreenh', 2],
  ['foldscreenv', 2],
  ['shiftscreen', 1],
  ['divparts', 1],
  ['divpartsh', 1],
  ['divcorner', 1],
  ['none', 1],
];

// Effects whose cells do not line up with a scaled-down picture are replaced while scaled.
const SCALED_SUBSTITUTES = {
  popblock: (v) => ({ name: 'cube', variant: v % 7 }),
  dropblock: (v) => ({ name: 'cube', variant: v % 7 }),
  divcorner: () => ({ name: 'divparts', variant: 0 }),
  cube: (v) => ({ name: 'stripe', variant: v <= 3 ? v % 3 : v - 1 }),
};

function effectList(group) {
  const names = new Set(group);
  const chosen = EFFECT_TABLE.filter(([name]) => names.has(name));
  const table = chosen.length ? chosen : EFFECT_TABLE;
  return table.map(([name, variants]) => ({ name, variants }));
}

// Turns a variant number into (effect, variant within the effect); numbers past the end wrap.
function variantAt(list, number) {
  const total = list.reduce((sum, e) => sum + e.variants, 0);
  let rest = ((number % total) + total) % total;
  for (const effect of list) {
    if (rest < effect.variants) return { name: effect.name, variant: rest };
    rest -= effect.variants;
  }
  return { name: 'fade', variant: 0 };
}

function chooseEffect(slider, n) {
  const seq = slider.opts.effectseq || [];
  let choice;
  if (seq.length >= 2) {
    const entry = Number(seq[n % seq.length]) || 0;
    choice = { ...variantAt(slider.effects, Math.abs(entry)), inverted: entry < 0 };
  } else {
    const total = slider.effects.reduce((sum, e) => sum + e.variants, 0);
    choice = { ...variantAt(slider.effects, Math.floor(Math.random() * total)), inverted: Math.random() < 0.5 };
  }
  while (slider.scaled && SCALED_SUBSTITUTES[choice.name]) {
    choice = { ...choice, ...SCALED_SUBSTITUTES[choice.name](choice.variant) };
  }
  if (slider.reducedMotion && choice.name !== 'none') choice = { name: 'fade', variant: 0, inverted: false };
  return choice;
}

addFeature({
  name: 'effects',
  defaults: {
    effectseq: [],
    effectgrp: [],
    randomblock: false,
    blocksize: { width: 100, height: 100, bandsize: 30 },
    effectopt: { divct: 3 },
  },
  normalize(opts) {
    const group = Array.isArray(opts.effectgrp) ? opts.effectgrp : [opts.effectgrp];
    if (group.includes('slideall')) opts.slideall = true;
    opts.effectgrp = group.includes('random') ? [] : group;
  },
  setup(slider) {
    slider.effects = effectList(slider.opts.effectgrp);
  },
});
