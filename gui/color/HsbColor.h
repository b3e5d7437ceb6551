#pragma once
// A colour as hue, saturation and brightness. Hue runs 0..767 in six sectors of 128 steps (0 red,
// 128 yellow, 256 green, 384 cyan, 512 blue, 640 magenta); saturation and brightness run 0..255.
// Both conversions round to the nearest value, so that the primary and secondary colours, greys
// and black convert exactly and any colour comes back from a round trip within one step per channel.
// Pure value type; any thread.

#include <QRgb>

struct HsbColor {
    static constexpr int hueSteps = 768;
    static constexpr int stepsPerSector = 128;

    int hue = 0;
    int saturation = 0;
    int brightness = 0;

    // Opaque; the hue is taken modulo 768, saturation and brightness are clamped to 0..255.
    QRgb toRgb() const;
    // The alpha of rgb is ignored. Greys (black included) get hue 0 and saturation 0.
    static HsbColor fromRgb(QRgb rgb);

    friend bool operator==(const HsbColor &a, const HsbColor &b)
    {
        return a.hue == b.hue && a.saturation == b.saturation && a.brightness == b.brightness;
    }
    friend bool operator!=(const HsbColor &a, const HsbColor &b) { return !(a == b); }
};
