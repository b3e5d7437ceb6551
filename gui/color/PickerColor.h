#pragma once
// The colour being edited in the colour dialog, held both as HSB and as RGB. Setting an HSB
// component keeps the other two HSB components as they are (so the hue of a grey or the saturation
// of black is not lost while the user works on it) and derives the RGB value; setting an RGB
// component does the reverse. Pure value type; any thread.

#include "color/ColorComponent.h"
#include "color/HsbColor.h"

#include <QRgb>

class PickerColor {
public:
    PickerColor() = default;
    static PickerColor fromRgb(QRgb rgb);
    static PickerColor fromHsb(HsbColor hsb);

    QRgb rgb() const { return m_rgb; }
    HsbColor hsb() const { return m_hsb; }
    int component(ColorComponent component) const;
    // Clamps the value to the component's range (hue wraps around).
    void setComponent(ColorComponent component, int value);

private:
    HsbColor m_hsb;
    QRgb m_rgb = qRgb(0, 0, 0);
};
