#include "imaging/pixels/Resample.h"

#include "imaging/pixels/BoxShrinker.h"
#include "imaging/pixels/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double centreShortening = 0.500001;

// The rows of a rectangle of a 24-bit picture, read in place.
struct SourceRows {
    const uchar *origin; // the rectangle's top-left pixel
    qsizetype stride;    // bytes from one row to the next
    int width;

    const uchar *row(int y) const { return origin + y * stride; }
};

// One source pixel (or bilinear cell) under an output pixel's span along one axis.
struct Tap {
    int index;     // pixel index (box) or the cell's first sample index (bilinear)
    int next;      // the cell's second sample index (bilinear)
    double weight; // covered length
    double centre; // centre of the covered part relative to the cell (bilinear)
};

// Taps of every output coordinate, flattened: taps of coordinate k are [first[k], first[k + 1]).
struct Taps {
    std::vector<Tap> taps;
    std::vector<size_t> first;
};

// The area-averaged bilinear span, in pixel-centre coordinates, is [k f - 0.5, (k + 1) f - 0.500001];
// cell i joins samples max(i, 0) and min(i + 1, n - 1).
Taps cellTaps(int outSize, double f, int n)
{
    Taps t;
    t.first.reserve(static_cast<size_t>(outSize) + 1);
    for (int k = 0; k < outSize; ++k) {
        t.first.push_back(t.taps.size());
        const double a = k * f - 0.5;
        const double b = (k + 1) * f - centreShortening;
        for (int i = static_cast<int>(std::floor(a)); i <= static_cast<int>(std::floor(b)); ++i) {
            const double lo = std::max(double(i), a);
            const double hi = std::min(i + 1.0, b);
            t.taps.push_back({std::max(i, 0), std::min(i + 1, n - 1), hi - lo, (lo + hi) * 0.5 - i});
        }
    }
    t.first.push_back(t.taps.size());
    return t;
}

// Bilinear sample position of output coordinate k: (k + 0.5) f - 0.5, split into cell and fraction.
Taps pointTaps(int outSize, double f, int n)
{
    Taps t;
    for (int k = 0; k < outSize; ++k) {
        t.first.push_back(t.taps.size());
        const double s = (k + 0.5) * f - 0.5;
        const int i = static_cast<int>(std::floor(s));
        t.taps.push_back({std::max(i, 0), std::min(i + 1, n - 1), 1.0, s - i});
    }
    t.first.push_back(t.taps.size());
    return t;
}

// c + a u + b v + d u v over one cell, with c the top-left corner, a = top-right - c,
// b = bottom-left - c and d = c + bottom-right - top-right - bottom-left.
double bilinear(int tl, int tr, int bl, int br, double u, double v)
{
    const double c = tl;
    const double a = tr - tl;
    const double b = bl - tl;
    const double d = tl + br - tr - bl;
    return c + a * u + b * v + d * u * v;
}

// Bilinear and area-averaged bilinear: per output pixel, the sum over its cells of
// covered area x bilinear surface at the covered part's centre, divided by the area behind it.
void resampleCells(const SourceRows &src, QImage &out, const Taps &cols, const Taps &rows, double area)
{
    const int dw = out.width();
    for (int y = 0; y < out.height(); ++y) {
        uchar *o = out.scanLine(y);
        for (int x = 0; x < dw; ++x, o += 3) {
            double sum[3] = {0, 0, 0};
            for (size_t rj = rows.first[size_t(y)]; rj < rows.first[size_t(y) + 1]; ++rj) {
                const Tap &r = rows.taps[rj];
                const uchar *top = src.row(r.index);
                const uchar *bottom = src.row(r.next);
                for (size_t ci = cols.first[size_t(x)]; ci < cols.first[size_t(x) + 1]; ++ci) {
                    const Tap &c = cols.taps[ci];
                    const qsizetype l = qsizetype(c.index) * 3;
                    const qsizetype rr = qsizetype(c.next) * 3;
                    const double w = c.weight * r.weight;
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] +=
                            w
                            * bilinear(top[l + ch], top[rr + ch], bottom[l + ch], bottom[rr + ch], c.centre, r.centre);
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = roundedByte(sum[ch] / area);
        }
    }
}

// The box average, through the shrinker that decoders stream into, so both give the same bytes.
QImage shrinkWindow(const SourceRows &src, int h, int dw, int dh)
{
    BoxShrinker shrinker({src.width, h}, Orientation(), {dw, dh});
    shrinker.addRows(src.origin, src.stride, h);
    return shrinker.result();
}

} // namespace

QImage resampleBitmap(const QImage &source, int dw, int dh)
{
    if (source.isNull())
        return {};
    return resampleBitmapRect(source, {0, 0, source.width(), source.height()}, dw, dh);
}

QImage resampleBitmapRect(const QImage &source, const Rect &window, int dw, int dh)
{
    if (source.isNull() || isRectEmpty(window) || !rectContains({0, 0, source.width(), source.height()}, window))
        return {};
    const int w = rectWidth(window);
    const int h = rectHeight(window);
    if (dw == w && dh == h)
        return copyBitmapRect(source, window);
    QImage out = createBitmap(dw, dh, 24);
    const QImage bgr = source.format() == QImage::Format_BGR888 ? source : copyBitmap24(source);
    if (out.isNull() || bgr.isNull())
        return {};
    const SourceRows src{bgr.constScanLine(window.top) + qsizetype(window.left) * 3, bgr.bytesPerLine(), w};
    const double fx = double(w) / dw;
    const double fy = double(h) / dh;
    const double area = double(w) * h / dw / dh;
    if (dw > w && dh > h)
        resampleCells(src, out, pointTaps(dw, fx, w), pointTaps(dh, fy, h), 1.0);
    else if (dw >= w || dh >= h)
        resampleCells(src, out, cellTaps(dw, fx, w), cellTaps(dh, fy, h), area);
    else
        return shrinkWindow(src, h, dw, dh);
    return out;
}
