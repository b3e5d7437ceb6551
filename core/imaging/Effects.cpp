/*
 * Blurs, shades and blends 24-bit pictures whose bytes lie in blue, green, red order. A drop
 * shadow is built in stages: a filled rectangle on white is blurred, the result is used as a
 * strength map over a piece of the canvas, and the shape is painted on top. The helpers clip to
 * the picture, so shapes and offsets may reach past its edges.
 */
#include "imaging/Effects.h"

#include "imaging/ColorOps.h"
#include "base/Rounding.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kProgressStep = 30;

// Right and Bottom are exclusive, and the rectangle is clipped first, so one wholly outside
// changes nothing.
void FillRect24(QImage &bitmap, const TRect &rect, TColor colour)
{
    TRect r;
    if (!IntersectRects(rect, {0, 0, bitmap.width(), bitmap.height()}, r))
        return;
    const TRgb c = SplitColor(colour);
    for (int y = r.Top; y < r.Bottom; ++y) {
        uchar *px = bitmap.scanLine(y) + qsizetype(r.Left) * 3;
        for (int x = r.Left; x < r.Right; ++x, px += 3) {
            px[0] = static_cast<uchar>(c.B);
            px[1] = static_cast<uchar>(c.G);
            px[2] = static_cast<uchar>(c.R);
        }
    }
}

// Copies the part of source that lies under target placed at (left, top) in source's coordinates.
void CopyArea(const QImage &source, int left, int top, QImage &target)
{
    TRect r;
    if (!IntersectRects(RectFromPosSize(left, top, target.width(), target.height()),
                        {0, 0, source.width(), source.height()}, r))
        return;
    for (int y = r.Top; y < r.Bottom; ++y)
        std::memcpy(target.scanLine(y - top) + qsizetype(r.Left - left) * 3,
                    source.constScanLine(y) + qsizetype(r.Left) * 3, static_cast<size_t>(RectWidth(r)) * 3);
}

// One blur pass: out(x, y) = sum k[|d|] in(x + d, y) / sum of the weights used, with the kernel
// cut at the picture's edges; vertical runs it along columns instead of rows.
void BlurRows(const QImage &in, QImage &out, const std::vector<int> &k, bool vertical, const BlurProgress &progress)
{
    const int w = in.width();
    const int h = in.height();
    const int radius = static_cast<int>(k.size()) - 1;
    std::vector<int> sums(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        if (progress && y % kProgressStep == 0)
            progress(y, h);
        uchar *o = out.scanLine(y);
        // The vertical pass adds up whole rows for all columns at once, which reads memory in
        // order instead of jumping a line for each pixel.
        if (vertical) {
            std::fill(sums.begin(), sums.end(), 0);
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
            // The weights cannot be 0, as d = 0 is always in range and GaussianKernel gives it 64.
            // Dividing by the weights really used also keeps a flat area exactly at its value, up
            // to the edges, so untouched white stays 255.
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
void BlendShadow(const QImage &shadow, QImage &b, QPoint offset, TColor shadowColour)
{
    const TRgb c = SplitColor(shadowColour);
    const int colour[3] = {c.B, c.G, c.R};
    for (int y = 0; y < shadow.height(); ++y) {
        const int ty = y + offset.y();
        if (ty < 0 || ty >= b.height())
            continue;
        const uchar *s = shadow.constScanLine(y);
        uchar *o = b.scanLine(ty);
        for (int x = 0; x < shadow.width(); ++x) {
            const int tx = x + offset.x();
            const int level = s[x * 3];
            // 255 means no shadow, and skipping it leaves those pixels exactly as they were.
            if (level == 255 || tx < 0 || tx >= b.width())
                continue;
            // With level 100, shadow channel 128 and ground 200, this gives (128 * 155 + 200 *
            // 100) / 256 = 155.
            for (int ch = 0; ch < 3; ++ch)
                o[tx * 3 + ch] = static_cast<uchar>((colour[ch] * (255 - level) + o[tx * 3 + ch] * level) / 256);
        }
    }
}

} // namespace

// Returns half of the symmetric kernel, index 0 being the centre. Sigma 1 gives radius 3 and the
// weights 64, 39, 9, 1. A sigma of 0, below 0 or not a number gives the single weight 64, which
// leaves a picture unchanged.
std::vector<int> GaussianKernel(double sigma)
{
    if (!(sigma > 0))
        return {64};
    const int radius = RoundHalfEven(3 * sigma);
    std::vector<int> k(static_cast<size_t>(radius) + 1);
    for (int i = 0; i <= radius; ++i)
        k[static_cast<size_t>(i)] = RoundHalfEven(std::exp(-double(i) * i / (2 * sigma * sigma)) * 64);
    return k;
}

void GaussianBlur(QImage &bitmap, double sigma, const BlurProgress &progress)
{
    if (bitmap.isNull() || bitmap.format() != QImage::Format_BGR888)
        return;
    // A pass reads neighbours that it would already have overwritten in place, so the first one
    // writes to a second picture and the second one writes back. Progress therefore runs from 0 to
    // the height twice.
    QImage temp = CreateBitmap(bitmap.width(), bitmap.height(), 24);
    if (temp.isNull())
        return;
    if (progress)
        progress(0, bitmap.height());
    const std::vector<int> k = GaussianKernel(sigma);
    BlurRows(bitmap, temp, k, false, progress);
    BlurRows(temp, bitmap, k, true, progress);
}

QImage ShadowBitmap(int w, int h, int margin, TColor colour, double sigma)
{
    // The white border around the shape is three times the larger of margin and rounded sigma,
    // leaving the blur about 3 sigma of room to fade out. With w = 104, margin 5 and sigma 1.5,
    // the border is 15, the work picture 134 wide and the result 114, cut from x = 10.
    const int m = std::max(margin, RoundHalfEven(sigma));
    const int g = 3 * m;
    QImage big = CreateBitmap(w + 2 * g, h + 2 * g, 24);
    QImage out = CreateBitmap(w + 2 * margin, h + 2 * margin, 24);
    if (big.isNull() || out.isNull())
        return {};
    FillRect24(big, RectFromPosSize(g, g, w, h), colour);
    GaussianBlur(big, sigma);
    CopyArea(big, (big.width() - out.width()) / 2, (big.height() - out.height()) / 2, out);
    return out;
}

// position is the shape's top left corner on the canvas, and the result is larger than the shape
// by margin on each side. offset moves only the shadow. bgShadow sets the shadow's strength
// through its blue byte, black being strongest, while shadowColour gives the visible colour.
QImage DropShadowBitmap(int w, int h, TColor shapeColour, TColor bgShadow, double sigma, int margin,
                        QPoint position, const QImage &canvas, TColor shadowColour, QPoint offset)
{
    const QImage shadow = ShadowBitmap(w, h, margin, bgShadow, sigma);
    if (shadow.isNull())
        return {};
    QImage b = CreateBitmap(shadow.width(), shadow.height(), 24);
    const QImage ground = CopyBitmap24(canvas);
    if (b.isNull())
        return {};
    if (!ground.isNull())
        CopyArea(ground, position.x() - margin, position.y() - margin, b);
    BlendShadow(shadow, b, offset, shadowColour);
    // Painted last, because the shadow also covers the area under the shape.
    FillRect24(b, RectFromPosSize(margin, margin, w, h), shapeColour);
    return b;
}

void BlendWithColor(QImage &bitmap, int alpha, TColor colour)
{
    if (bitmap.format() != QImage::Format_BGR888)
        return;
    // Only the low byte counts, so 256 would act as 0. A pixel of 200 blended with black at 128
    // becomes 100.
    const int a = alpha & 0xFF;
    const TRgb c = SplitColor(colour);
    const int add[3] = {c.B * a, c.G * a, c.R * a};
    for (int y = 0; y < bitmap.height(); ++y) {
        uchar *px = bitmap.scanLine(y);
        for (int i = 0; i < bitmap.width() * 3; ++i)
            px[i] = static_cast<uchar>((px[i] * (256 - a) + add[i % 3]) / 256);
    }
}

QImage LightenBitmap(const QImage &bitmap, int k)
{
    QImage out = CopyBitmap24(bitmap);
    for (int y = 0; y < out.height(); ++y) {
        uchar *px = out.scanLine(y);
        for (int i = 0; i < out.width() * 3; ++i)
            px[i] = static_cast<uchar>(std::min(255, px[i] + k * (255 - px[i]) / 255));
    }
    return out;
}

void DrawAlphaSwatch(QPainter &canvas, const QRect &rect, TColor colour, int percent)
{
    QImage swatch = CreateBitmap(rect.width(), rect.height(), 24);
    if (swatch.isNull())
        return;
    {
        // The painter lives in its own block so that it has finished with the swatch before
        // BlendWithColor writes to the pixels directly.
        QPainter p(&swatch);
        p.fillRect(swatch.rect(), QBrush(QColor(0x80, 0x80, 0x80), Qt::DiagCrossPattern));
        p.setPen(Qt::black);
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    // The pattern shows through less as percent rises: 60 gives a weight of 153. Values should
    // stay within 0 to 100, since BlendWithColor keeps only the low byte.
    BlendWithColor(swatch, static_cast<int>(RoundDiv(qint64(percent) * 255, 100)), colour);
    canvas.drawImage(rect.topLeft(), swatch);
}
