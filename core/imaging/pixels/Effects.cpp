/*
 * Paints shadows, tints and blurs by editing the bytes of 24-bit rows directly, three per pixel in
 * blue, green, red order. A drop shadow runs through most of the helpers: a block is filled on a
 * larger bitmap, blurred in two passes with an integer kernel, cut back to its margin, then used
 * as a mask over a copy of the canvas before the shape is painted on top. The fill, copy and mask
 * steps clip to their bitmaps, so shapes may hang over an edge. Blending is integer arithmetic
 * that truncates, so results can fall a level short of the exact value.
 */
#include "imaging/pixels/Effects.h"

#include "base/Rounding.h"
#include "imaging/pixels/ColorOps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int progressStep = 30;

void fillRect24(QImage &bitmap, const Rect &rect, Color color)
{
    // Clipping comes first because the loops below write through raw pointers without further
    // checks.
    Rect r;
    if (!intersectRects(rect, {0, 0, bitmap.width(), bitmap.height()}, r))
        return;
    const Rgb c = splitColor(color);
    for (int y = r.top; y < r.bottom; ++y) {
        uchar *px = bitmap.scanLine(y) + qsizetype(r.left) * 3;
        for (int x = r.left; x < r.right; ++x, px += 3) {
            px[0] = static_cast<uchar>(c.b);
            px[1] = static_cast<uchar>(c.g);
            px[2] = static_cast<uchar>(c.r);
        }
    }
}

// Copies the part of source that lies under target placed at (left, top) in source's coordinates.
void copyArea(const QImage &source, int left, int top, QImage &target)
{
    // The overlap is found in source coordinates, then shifted by left and top to address the
    // target. With left = -5 the copy starts at source column 0 and target column 5; target pixels
    // with no source under them keep their value.
    Rect r;
    if (!intersectRects(rectFromPosSize(left, top, target.width(), target.height()),
                        {0, 0, source.width(), source.height()}, r))
        return;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(target.scanLine(y - top) + qsizetype(r.left - left) * 3,
                    source.constScanLine(y) + qsizetype(r.left) * 3, static_cast<size_t>(rectWidth(r)) * 3);
}

// One blur pass: out(x, y) = sum k[|d|] in(x + d, y) / sum of the weights used, with the kernel
// cut at the picture's edges; vertical runs it along columns instead of rows.
void blurRows(const QImage &in, QImage &out, const std::vector<int> &k, bool vertical, const BlurProgress &progress)
{
    // in and out must be different bitmaps, since later pixels still read the unblurred neighbours
    // of those already written.
    const int w = in.width();
    const int h = in.height();
    const int radius = static_cast<int>(k.size()) - 1;
    std::vector<int> sums(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        if (progress && y % progressStep == 0)
            progress(y, h);
        uchar *o = out.scanLine(y);
        // The vertical pass adds up whole rows, weighted, into one sum per byte, so memory is read
        // row by row instead of jumping down each column.
        if (vertical) {
            std::fill(sums.begin(), sums.end(), 0);
            // The range includes d = 0 even at the edges, so the centre weight is counted and the
            // divisor cannot be zero. For the kernel {64, 39, 9, 1} the weights add up to 162
            // inside the picture but 113 in the first row, which keeps a flat colour flat up to
            // the border.
            const int lo = -std::min(y, radius);
            const int hi = std::min(h - 1 - y, radius);
            int weights = 0;
            for (int d = lo; d <= hi; ++d) {
                const int kd = k[static_cast<size_t>(std::abs(d))];
                const uchar *row = in.constScanLine(y + d);
                for (size_t i = 0; i < sums.size(); ++i)
                    sums[i] += kd * row[i];
                weights += kd;
            }
            for (size_t i = 0; i < sums.size(); ++i)
                o[i] = static_cast<uchar>(sums[i] / weights);
            continue;
        }
        const uchar *row = in.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int lo = -std::min(x, radius);
            const int hi = std::min(w - 1 - x, radius);
            int s[3] = {0, 0, 0};
            int weights = 0;
            for (int d = lo; d <= hi; ++d) {
                const int kd = k[static_cast<size_t>(std::abs(d))];
                const uchar *px = row + qsizetype(x + d) * 3;
                s[0] += kd * px[0];
                s[1] += kd * px[1];
                s[2] += kd * px[2];
                weights += kd;
            }
            for (int c = 0; c < 3; ++c)
                o[x * 3 + c] = static_cast<uchar>(s[c] / weights);
        }
    }
    if (progress)
        progress(h, h);
}

// Where the shadow's blue byte s is below 255, B moves toward the shadow colour by (255 - s) / 256.
void blendShadow(const QImage &shadow, QImage &b, QPoint offset, Color shadowColor)
{
    // Only the blue byte is used as the mask, so the shadow bitmap's own hue does not reach the
    // result; a block colour with blue 255 would give no shadow.
    const Rgb c = splitColor(shadowColor);
    const int color[3] = {c.b, c.g, c.r};
    for (int y = 0; y < shadow.height(); ++y) {
        const int ty = y + offset.y();
        if (ty < 0 || ty >= b.height())
            continue;
        const uchar *s = shadow.constScanLine(y);
        uchar *o = b.scanLine(ty);
        for (int x = 0; x < shadow.width(); ++x) {
            const int tx = x + offset.x();
            const int level = s[x * 3];
            // Full white is skipped to leave the ground exact: the formula below would turn a
            // channel of 200 into 200 * 255 / 256 = 199.
            if (level == 255 || tx < 0 || tx >= b.width())
                continue;
            for (int ch = 0; ch < 3; ++ch)
                o[tx * 3 + ch] = static_cast<uchar>((color[ch] * (255 - level) + o[tx * 3 + ch] * level) / 256);
        }
    }
}

} // namespace

// For sigma 1 the radius is 3 and the result {64, 39, 9, 1}. Only one half is stored, as the blur
// looks weights up by distance, and they are not normalised here.
std::vector<int> gaussianKernel(double sigma)
{
    // The negated test also catches NaN, which would otherwise reach the radius calculation.
    if (!(sigma > 0))
        return {64};
    const int radius = roundHalfEven(3 * sigma);
    std::vector<int> k(static_cast<size_t>(radius) + 1);
    for (int i = 0; i <= radius; ++i)
        k[static_cast<size_t>(i)] = roundHalfEven(std::exp(-double(i) * i / (2 * sigma * sigma)) * 64);
    return k;
}

void gaussianBlur(QImage &bitmap, double sigma, const BlurProgress &progress)
{
    // The passes step three bytes per pixel, so any other format is left untouched.
    if (bitmap.isNull() || bitmap.format() != QImage::Format_BGR888)
        return;
    QImage temp = createBitmap(bitmap.width(), bitmap.height(), 24);
    if (temp.isNull())
        return;
    if (progress)
        progress(0, bitmap.height());
    const std::vector<int> k = gaussianKernel(sigma);
    // Rows go into temp and columns come back into bitmap, so the caller's image holds the
    // finished blur without another copy. Progress runs from 0 to the height twice, once per pass.
    blurRows(bitmap, temp, k, false, progress);
    blurRows(temp, bitmap, k, true, progress);
}

QImage shadowBitmap(int w, int h, int margin, Color color, double sigma)
{
    // The padding is at least three times the rounded sigma, about the kernel's reach, so the blur
    // fades out on white before the edge cuts it. With margin 5 and sigma 2, g is 15 and the final
    // cut starts at 10, leaving the block 5 pixels in.
    const int m = std::max(margin, roundHalfEven(sigma));
    const int g = 3 * m;
    QImage big = createBitmap(w + 2 * g, h + 2 * g, 24);
    QImage out = createBitmap(w + 2 * margin, h + 2 * margin, 24);
    if (big.isNull() || out.isNull())
        return {};
    fillRect24(big, rectFromPosSize(g, g, w, h), color);
    gaussianBlur(big, sigma);
    copyArea(big, (big.width() - out.width()) / 2, (big.height() - out.height()) / 2, out);
    return out;
}

QImage dropShadowBitmap(int w, int h, Color shapeColor, Color bgShadow, double sigma, int margin, QPoint position,
                        const QImage &canvas, Color shadowColor, QPoint offset)
{
    const QImage shadow = shadowBitmap(w, h, margin, bgShadow, sigma);
    if (shadow.isNull())
        return {};
    QImage b = createBitmap(shadow.width(), shadow.height(), 24);
    const QImage ground = copyBitmap24(canvas);
    if (b.isNull())
        return {};
    // Subtracting the margin puts the canvas pixel at position under (margin, margin), where the
    // shape is filled. Without a usable canvas the new bitmap itself serves as ground.
    if (!ground.isNull())
        copyArea(ground, position.x() - margin, position.y() - margin, b);
    blendShadow(shadow, b, offset, shadowColor);
    // The shape is filled last, covering the shadow that falls beneath it; offset moves only the
    // shadow.
    fillRect24(b, rectFromPosSize(margin, margin, w, h), shapeColor);
    return b;
}

void blendWithColor(QImage &bitmap, int alpha, Color color)
{
    if (bitmap.format() != QImage::Format_BGR888)
        return;
    // Only the low byte counts, so 256 acts like 0 and changes nothing. At 255 a 256th of the old
    // value remains: black blended with white gives 254.
    const int a = alpha & 0xFF;
    const Rgb c = splitColor(color);
    const int add[3] = {c.b * a, c.g * a, c.r * a};
    for (int y = 0; y < bitmap.height(); ++y) {
        uchar *px = bitmap.scanLine(y);
        for (int i = 0; i < bitmap.width() * 3; ++i)
            px[i] = static_cast<uchar>((px[i] * (256 - a) + add[i % 3]) / 256);
    }
}

QImage lightenBitmap(const QImage &bitmap, int k)
{
    QImage out = copyBitmap24(bitmap);
    for (int y = 0; y < out.height(); ++y) {
        uchar *px = out.scanLine(y);
        // Multiplying before dividing keeps the precision: k = 128 lifts 100 by 128 * 155 / 255 =
        // 77 to 177. k = 0 changes nothing and k = 255 gives white.
        for (int i = 0; i < out.width() * 3; ++i)
            px[i] = static_cast<uchar>(std::min(255, px[i] + k * (255 - px[i]) / 255));
    }
    return out;
}

void drawAlphaSwatch(QPainter &canvas, const QRect &rect, Color color, int percent)
{
    QImage swatch = createBitmap(rect.width(), rect.height(), 24);
    if (swatch.isNull())
        return;
    {
        // The painter lives in its own block so that it has finished with the swatch before the
        // blend writes to its rows.
        QPainter p(&swatch);
        p.fillRect(swatch.rect(), QBrush(QColor(0x80, 0x80, 0x80), Qt::DiagCrossPattern));
        p.setPen(Qt::black);
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    // Blending after the drawing tints hatch and outline too, and the hatch shows through less as
    // the percentage rises; 50 percent becomes alpha 128.
    blendWithColor(swatch, static_cast<int>(roundDiv(qint64(percent) * 255, 100)), color);
    canvas.drawImage(rect.topLeft(), swatch);
}
