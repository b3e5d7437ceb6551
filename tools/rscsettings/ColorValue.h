#pragma once
// Colour values and RRGGBB texts of the settings as Qt colours for drawing.

#include "imaging/pixels/ColorOps.h"

#include <QColor>

inline QColor QColorOf(Color c)
{
    const Rgb rgb = splitColor(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

inline QColor QColorOfHex(const QString &rrggbb)
{
    return QColorOf(hexToColor(rrggbb));
}
