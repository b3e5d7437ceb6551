/*
 * Weighs linearised channels into a luminance and compares two of them; the order of the colours
 * does not matter.
 */
#include "color/ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace {

// A channel 0..255 of sRGB as linear light 0..1.
double linearChannel(int value)
{
    // Levels up to 10 (10 / 255 = 0.0392) take the straight part, higher ones the power curve.
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(QRgb rgb)
{
    return 0.2126 * linearChannel(qRed(rgb)) + 0.7152 * linearChannel(qGreen(rgb)) + 0.0722 * linearChannel(qBlue(rgb));
}

double contrastRatio(QRgb first, QRgb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
