/*
 * Draws the thumbnail strip's background and its framed cells as PNG files. Both use one gradient
 * routine with the same height and colours, so the ground behind a cell matches the strip row by
 * row. A small table sets what differs between the cell states: file name, shadow colour, blur and
 * shadow offset.
 */
#include "generator/ThumbBackgroundImages.h"

#include "base/Rounding.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Effects.h"

namespace {

// Row y gets the colour a y / (h - 1) of the way from top to bottom, channel by channel.
QImage verticalGradient(int w, int h, Color top, Color bottom)
{
    QImage picture = createBitmap(w, h, 24);
    const Rgb a = splitColor(top);
    const Rgb b = splitColor(bottom);
    // At least 1, so that a picture one row high does not divide by zero and simply gets the top
    // colour. With h = 5, row 1 of a channel going from 0 to 100 gets 100 * 1 / 4 = 25.
    const int span = std::max(h - 1, 1);
    for (int y = 0; y < h; ++y) {
        auto mix = [&](int from, int to) { return from + roundHalfEven(double(to - from) * y / span); };
        auto *row = reinterpret_cast<BgrPixel *>(picture.scanLine(y));
        const BgrPixel pixel{quint8(mix(a.b, b.b)), quint8(mix(a.g, b.g)), quint8(mix(a.r, b.r))};
        std::fill(row, row + w, pixel);
    }
    return picture;
}

struct ThumbFrameImage {
    const char *name;
    Color shadow;
    double sigma;
    QPoint offset;
};

// The first entry's shadow falls one pixel right and down; the other two have no offset, so their
// wider blur forms an even glow around the frame.
const ThumbFrameImage thumbFrameImages[] = {
    {"ie8thumb_li_bg.png", makeColor(128, 128, 128), 1.5, {1, 1}},
    {"ie8thumb_li_hover.png", makeColor(0, 255, 255), 3, {0, 0}},
    {"ie8thumb_li_active.png", makeColor(255, 0, 0), 3, {0, 0}},
};

} // namespace

void writeThumbBackgroundImages(const GallerySettings &settings, const QString &cssFolder, int stripHeight)
{
    const int h = stripHeight + 16;
    saveBitmapAsPng(cssFolder + QStringLiteral("thumbbg_ie.png"),
                    verticalGradient(8, h, settings.startColor, settings.endColor), whiteRgb, false);
    const int margin = 5;
    // The border counts on both sides: a thumbnail 100 wide with a border of 2 gives a cell of
    // 104.
    const int cellWidth = settings.thumbWidth + 2 * settings.thumbBorderWidth;
    const int cellHeight = settings.thumbHeight + 2 * settings.thumbBorderWidth;
    const Color frame = hexToColor(settings.thumbBorderColorHex);
    const QImage background = verticalGradient(2 * margin + cellWidth + 20, h, settings.startColor, settings.endColor);
    for (const ThumbFrameImage &image : thumbFrameImages) {
        const QImage cell = dropShadowBitmap(cellWidth, cellHeight, frame, blackRgb, image.sigma, margin,
                                             QPoint(10, 10), background, image.shadow, image.offset);
        saveBitmapAsPng(cssFolder + QLatin1String(image.name), cell, whiteRgb, false);
    }
}
