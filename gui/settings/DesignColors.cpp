/*
 * Converts the colour settings of a gallery design into QColor values that widgets can paint with.
 * designColors picks a helper for each setting according to how its value is written, and the
 * helpers all end in colorOf, which turns an opacity in percent into an alpha from 0 to 255.
 * Nothing is kept between calls.
 */
#include "settings/DesignColors.h"

#include "generator/GallerySettings.h"
#include "imaging/pixels/ColorOps.h"

#include <algorithm>

namespace {

QColor colorOf(Color value, int opacityPercent = 100)
{
    const Rgb rgb = splitColor(value);
    // The division is in integers, so 50 percent gives 50 * 255 / 100 = 127. Percentages above 100
    // are cut to 100, because QColor takes no alpha above 255.
    return QColor(rgb.r, rgb.g, rgb.b, std::min(opacityPercent, 100) * 255 / 100);
}

QColor opaque(const QString &rrggbb)
{
    return colorOf(hexToColor(rrggbb));
}

QColor withOpacity(const QString &rrggbbaa)
{
    int opacity = 100;
    const Color value = hexToColorAlpha(rrggbbaa, opacity);
    return colorOf(value, opacity);
}

// An "RRGGBBAA" text whose opacity the style sheet leaves out.
QColor withoutOpacity(const QString &rrggbbaa)
{
    QColor color = withOpacity(rrggbbaa);
    color.setAlpha(255);
    return color;
}

BoxedTextColors boxedText(const QString &text, const QString &shadow, const QString &box)
{
    return {withoutOpacity(text), withOpacity(shadow), withOpacity(box)};
}

} // namespace

DesignColors designColors(const GallerySettings &design)
{
    DesignColors c;
    c.page = opaque(design.backgroundColorHex);
    c.galleryFrame = opaque(design.galleryFrameColorHex);
    c.captions = boxedText(design.colorCommentText, design.colorCommentShadow, design.colorCommentBg);
    c.banner = boxedText(design.colorTopicText, design.colorTopicShadow, design.colorTopicBg);
    c.thumbnailTitle = withoutOpacity(design.colorThumbTitleText);
    c.thumbnailTitleShadow = withOpacity(design.colorThumbTitleShadow);
    c.thumbnailBorder = opaque(design.thumbBorderColorHex);
    c.stripTop = colorOf(design.startColor);
    c.stripBottom = colorOf(design.endColor);
    c.progressBar = withoutOpacity(design.colorProgressBar);
    return c;
}
