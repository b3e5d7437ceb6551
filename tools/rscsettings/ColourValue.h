#pragma once
// Colour values and RRGGBB texts of the settings as Qt colours for drawing.

#include "imaging/ColorOps.h"

#include <QColor>

inline QColor QColorOf(TColor c)
{
    const TRgb rgb = SplitColor(c);
    return QColor(rgb.R, rgb.G, rgb.B);
}

inline QColor QColorOfHex(const QString &rrggbb)
{
    return QColorOf(HexToColor(rrggbb));
}
