/*
 * Keeps an HSB and an RGB form of one colour in step. Each change rebuilds the whole object
 * through fromRgb() or fromHsb(), so the form that was set decides and the other is derived from
 * it.
 */
#include "color/PickerColor.h"

#include <QtGlobal>

PickerColor PickerColor::fromRgb(QRgb rgb)
{
    PickerColor color;
    color.m_rgb = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    color.m_hsb = HsbColor::fromRgb(rgb);
    return color;
}

PickerColor PickerColor::fromHsb(HsbColor hsb)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 becomes
    // 767, and 800 becomes 32.
    hsb.hue = ((hsb.hue % HsbColor::hueSteps) + HsbColor::hueSteps) % HsbColor::hueSteps;
    hsb.saturation = qBound(0, hsb.saturation, 255);
    hsb.brightness = qBound(0, hsb.brightness, 255);
    PickerColor color;
    color.m_hsb = hsb;
    color.m_rgb = hsb.toRgb();
    return color;
}

int PickerColor::component(ColorComponent component) const
{
    switch (component) {
    case ColorComponent::Hue:
        return m_hsb.hue;
    case ColorComponent::Saturation:
        return m_hsb.saturation;
    case ColorComponent::Brightness:
        return m_hsb.brightness;
    case ColorComponent::Red:
        return qRed(m_rgb);
    case ColorComponent::Green:
        return qGreen(m_rgb);
    case ColorComponent::Blue:
        return qBlue(m_rgb);
    }
    return 0;
}

void PickerColor::setComponent(ColorComponent component, int value)
{
    const int v = qBound(0, value, 255);
    // Starts from the stored HSB, not from the RGB value. Blue with its saturation set to 0 is
    // grey but keeps hue 512, so raising the saturation again brings blue back.
    HsbColor hsb = m_hsb;
    switch (component) {
    case ColorComponent::Hue:
        // Takes the unclamped value, since hues go beyond 255; fromHsb() wraps it.
        hsb.hue = value;
        break;
    case ColorComponent::Saturation:
        hsb.saturation = v;
        break;
    case ColorComponent::Brightness:
        hsb.brightness = v;
        break;
    case ColorComponent::Red:
        *this = fromRgb(qRgb(v, qGreen(m_rgb), qBlue(m_rgb)));
        return;
    case ColorComponent::Green:
        *this = fromRgb(qRgb(qRed(m_rgb), v, qBlue(m_rgb)));
        return;
    case ColorComponent::Blue:
        *this = fromRgb(qRgb(qRed(m_rgb), qGreen(m_rgb), v));
        return;
    }
    *this = fromHsb(hsb);
}
