#pragma once
// The contents of the five built-in palettes, in the order of BuiltinPaletteNames:
//   STD      grey column (white to black) and 19 hue columns (every 20 degrees, then a warm
//            neutral) of 12 tones from pale tints through the pure hue to deep shades
//   216      the web-safe cube: six blocks of 6 x 6 with red fixed per block, green down the
//            rows and blue across the columns, levels 00, 33, 66, 99, CC, FF
//   VIVID    36 hues every 10 degrees in six saturated tones; a column holds hue 20c above
//            hue 20c + 10, so the upper and the lower half each run round the hue circle
//   WESTERN  the named colours of the web (one per distinct value), a family to a row: whites,
//            greys, pinks, reds, oranges, yellows, browns, greens, cyans, blues, purples,
//            each from light to dark; a family longer than a row continues on the next
//   PURE     12 hues every 30 degrees (columns) in 10 tones (rows): pale, light, bright,
//            vivid, strong, deep, dark, soft, dull, greyish

#include "color/Palette.h"

Palette paletteSet(int index);
