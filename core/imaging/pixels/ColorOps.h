#pragma once
// Colour values (red in the low byte, then green, then blue) and the hex colour texts of the
// generated style sheets: RRGGBB and RRGGBBAA (AA = opacity in percent, 0..100, in hex).
// Unless said otherwise the routines take the low three bytes of a colour as they are.

#include "base/Color.h"

#include <QString>

struct Rgb {
    int r;
    int g;
    int b;
};

Rgb splitColor(Color c);
Color makeColor(int r, int g, int b);
Color invertColor(Color c);
Color swapRedBlue(Color c);
// Each channel ceil((channel * (256 - k) + 255 * k) / 256), at most 255; k is 1..255.
Color mixWithWhite(Color c, int k);
// k > 0 lightens toward 245, k < 0 darkens toward black, k = 0 returns c unchanged.
Color shadeColor(Color c, int k);
// p percent of the colour; black instead gives the grey of level (1 - p/100) * 255.
Color scaleColor(Color c, int p);

QString colorToHex(Color c);
QString colorAlphaToHex(Color c, int alpha);
// Texts shorter than 6 characters give white.
Color hexToColor(const QString &text);
// Texts of 5 characters or fewer give black; alpha is 100 unless the text has 8 or more characters.
Color hexToColorAlpha(const QString &text, int &alpha);
