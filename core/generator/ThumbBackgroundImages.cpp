#include "generator/ComZelCSS1.h"

#include "base/Rounding.h"
#include "imaging/ColorOps.h"
#include "imaging/Effects.h"
#include "imaging/PictureFile.h"

namespace {

// Row y gets the colour a y / (h - 1) of the way from top to bottom, channel by channel.
QImage VerticalGradient(int w, int h, TColor top, TColor bottom)
{
    QImage picture = CreateBitmap(w, h, 24);
    const TRgb a = SplitColor(top);
    const TRgb b = SplitColor(bottom);
    const int span = std::max(h - 1, 1);
    for (int y = 0; y < h; ++y) {
        auto mix = [&](int from, int to) { return from + RoundHalfEven(double(to - from) * y / span); };
        auto *row = reinterpret_cast<TTriple *>(picture.scanLine(y));
        const TTriple pixel{quint8(mix(a.B, b.B)), quint8(mix(a.G, b.G)), quint8(mix(a.R, b.R))};
        std::fill(row, row + w, pixel);
    }
    return picture;
}

struct ThumbFrameImage {
    const char *name;
    TColor shadow;
    double sigma;
    QPoint offset;
};

const ThumbFrameImage ThumbFrameImages[] = {
    {"ie8thumb_li_bg.png", MakeColor(128, 128, 128), 1.5, {1, 1}},
    {"ie8thumb_li_hover.png", MakeColor(0, 255, 255), 3, {0, 0}},
    {"ie8thumb_li_active.png", MakeColor(255, 0, 0), 3, {0, 0}},
};

} // namespace

void TComZelCSS1::MakeGradientPng(const QString &fileName, int w, int h) const
{
    SaveBitmapAsPng(fileName, VerticalGradient(w, h, StartColor, EndColor), clWhite, false);
}

// Thumbnail strip background and framed-cell pictures for browsers without CSS gradients and shadows.
void TComZelCSS1::MakeIE8ThumbImages(const QString &cssFolder, int thumbAreaHeight) const
{
    const int h = thumbAreaHeight + 16;
    MakeGradientPng(cssFolder + QStringLiteral("thumbbg_ie.png"), 8, h);
    const int margin = 5;
    const int cellWidth = ThumbWidth + 2 * ThumbBorderWidth;
    const int cellHeight = ThumbHeight + 2 * ThumbBorderWidth;
    const TColor frame = HexToColor(ThumbBorderColorHex);
    const QImage background = VerticalGradient(2 * margin + cellWidth + 20, h, StartColor, EndColor);
    for (const ThumbFrameImage &image : ThumbFrameImages) {
        const QImage cell = DropShadowBitmap(cellWidth, cellHeight, frame, clBlack, image.sigma, margin, QPoint(10, 10),
                                             background, image.shadow, image.offset);
        SaveBitmapAsPng(cssFolder + QLatin1String(image.name), cell, clWhite, false);
    }
}
