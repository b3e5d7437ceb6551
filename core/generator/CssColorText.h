#pragma once
// Colour texts (RRGGBB, RRGGBBAA with the opacity in percent) turned into CSS values.

#include <QString>

// The first six characters (fewer when the text is shorter).
QString hexRGB(const QString &text);
// "r,g,b" of the hexadecimal pairs at characters 1-2, 3-4 and 5-6.
QString hexToRGBList(const QString &text);
// "r,g,b,a.aa" with the opacity of characters 7-8 (100 when the text is not longer than 7, at most
// 100) over 100.
QString hexToRGBAList(const QString &text);
