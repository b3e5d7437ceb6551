#include "color/HsbColor.h"

#include "base/Rounding.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int fullProduct = 255 * 255;

// The channel level of the fully saturated, fully bright colour that rises from 0 to 255 across a
// sector; the end points are exact so that a sector boundary is a pure primary or secondary colour.
int rising(int step)
{
    return static_cast<int>(roundDiv(255 * step, HsbColor::stepsPerSector));
}

// step / range of a sector, as a number of hue steps, rounded.
int sectorSteps(int part, int range)
{
    return static_cast<int>(roundDiv(HsbColor::stepsPerSector * part, range));
}

} // namespace

QRgb HsbColor::toRgb() const
{
    const int c = ((hue % hueSteps) + hueSteps) % hueSteps;
    const int step = c % stepsPerSector;
    int pure[3] = {0, 0, 0}; // red, green, blue of the fully saturated, fully bright colour
    switch (c / stepsPerSector) {
    case 0:
        pure[0] = 255;
        pure[1] = rising(step);
        break;
    case 1:
        pure[0] = rising(stepsPerSector - step);
        pure[1] = 255;
        break;
    case 2:
        pure[1] = 255;
        pure[2] = rising(step);
        break;
    case 3:
        pure[1] = rising(stepsPerSector - step);
        pure[2] = 255;
        break;
    case 4:
        pure[0] = rising(step);
        pure[2] = 255;
        break;
    default:
        pure[0] = 255;
        pure[2] = rising(stepsPerSector - step);
        break;
    }
    const int s = qBound(0, saturation, 255);
    const int b = qBound(0, brightness, 255);
    int channel[3];
    for (int i = 0; i < 3; ++i)
        channel[i] = static_cast<int>(roundDiv(b * (fullProduct - s * (255 - pure[i])), fullProduct));
    return qRgb(channel[0], channel[1], channel[2]);
}

HsbColor HsbColor::fromRgb(QRgb rgb)
{
    const int r = qRed(rgb);
    const int g = qGreen(rgb);
    const int b = qBlue(rgb);
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    HsbColor hsb;
    hsb.brightness = mx;
    if (mx == mn)
        return hsb;
    hsb.saturation = 255 - static_cast<int>(roundDiv(255 * mn, mx));
    const int d = mx - mn;
    int hue;
    if (mx == r)
        hue = g >= b ? sectorSteps(g - b, d) : hueSteps - sectorSteps(b - g, d);
    else if (mx == g)
        hue = r >= b ? 2 * stepsPerSector - sectorSteps(r - b, d) : 2 * stepsPerSector + sectorSteps(b - r, d);
    else
        hue = g >= r ? 4 * stepsPerSector - sectorSteps(g - r, d) : 4 * stepsPerSector + sectorSteps(r - g, d);
    // The rounded hue can miss the nearest colour by a step, because the saturation and the
    // hue steps are rounded separately; of it and its neighbours the one closest to rgb is kept.
    int bestError = -1;
    for (int candidate : {hue, hue - 1, hue + 1}) {
        const HsbColor trial{(candidate + hueSteps) % hueSteps, hsb.saturation, hsb.brightness};
        const QRgb back = trial.toRgb();
        const int error = std::abs(qRed(back) - r) + std::abs(qGreen(back) - g) + std::abs(qBlue(back) - b);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            hsb.hue = trial.hue;
        }
    }
    return hsb;
}
