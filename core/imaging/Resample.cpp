#include "imaging/Resample.h"

#include "imaging/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kBoxShortening = 0.000001;
constexpr double kCentreShortening = 0.500001;

// The rows of a rectangle of a 24-bit picture, read in place.
struct SourceRows {
    const uchar *origin; // the rectangle's top-left pixel
    qsizetype stride;    // bytes from one row to the next
    int width;

    const uchar *row(int y) const { return origin + y * stride; }
};

// Rounded half to even as roundHalfEven does, without its library call: adding 2^52 to a value in
// 0..255 leaves no bits for a fraction, so the addition itself rounds (in the default rounding mode,
// which roundHalfEven relies on too) and taking 2^52 away again is exact.
uchar toByte(double v)
{
    constexpr double kNoFractionFrom = 4503599627370496.0; // 2^52
    return static_cast<uchar>((std::clamp(v, 0.0, 255.0) + kNoFractionFrom) - kNoFractionFrom);
}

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

// The box average's span of output coordinate k is [k f, (k + 1) f - 0.000001].
Taps boxTaps(int outSize, double f)
{
    Taps t;
    t.first.reserve(static_cast<size_t>(outSize) + 1);
    for (int k = 0; k < outSize; ++k) {
        t.first.push_back(t.taps.size());
        const double a = k * f;
        const double b = (k + 1) * f - kBoxShortening;
        for (int i = static_cast<int>(std::floor(a)); i <= static_cast<int>(std::floor(b)); ++i)
            t.taps.push_back({i, i, std::min(i + 1.0, b) - std::max(double(i), a), 0.0});
    }
    t.first.push_back(t.taps.size());
    return t;
}

// The area-averaged bilinear span, in pixel-centre coordinates, is [k f - 0.5, (k + 1) f - 0.500001];
// cell i joins samples max(i, 0) and min(i + 1, n - 1).
Taps cellTaps(int outSize, double f, int n)
{
    Taps t;
    t.first.reserve(static_cast<size_t>(outSize) + 1);
    for (int k = 0; k < outSize; ++k) {
        t.first.push_back(t.taps.size());
        const double a = k * f - 0.5;
        const double b = (k + 1) * f - kCentreShortening;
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
                o[ch] = toByte(sum[ch] / area);
        }
    }
}

// The columns of each output pixel's span, split for speed: the wholly covered ones (weight exactly 1)
// are the contiguous run [wholeBegin, wholeEnd); the partly covered first and last ones are the
// edges, in that order. A span with fewer edges gets edges of weight 0 at column 0, which add
// exactly nothing to its (never negative) sums.
struct ColumnSplit {
    int wholeBegin = 0;
    int wholeEnd = 0;
    int edgeAt[2] = {0, 0};
    double edgeWeight[2] = {0.0, 0.0};
};

std::vector<ColumnSplit> splitColumns(const Taps &cols)
{
    std::vector<ColumnSplit> split(cols.first.size() - 1);
    for (size_t x = 0; x < split.size(); ++x) {
        ColumnSplit &c = split[x];
        int edges = 0;
        c.wholeBegin = -1;
        for (size_t ci = cols.first[x]; ci < cols.first[x + 1]; ++ci) {
            const Tap &t = cols.taps[ci];
            if (t.weight != 1.0) {
                Q_ASSERT(edges < 2); // only a span's first and last columns can be partly covered
                c.edgeAt[edges] = t.index;
                c.edgeWeight[edges++] = t.weight;
                continue;
            }
            if (c.wholeBegin < 0)
                c.wholeBegin = t.index;
            c.wholeEnd = t.index + 1;
        }
        if (c.wholeBegin < 0)
            c.wholeBegin = c.wholeEnd = 0;
    }
    return split;
}

// A row of per-byte values and where its horizontal sums go (3 doubles per output pixel).
template <typename Value> struct RowSums {
    const Value *row = nullptr;
    double *out = nullptr;
};

// Per output pixel and channel: the edges weighed, plus the wholly covered columns summed as integers
// (signed, which converts to double in one instruction). Two rows (second.row not null) share one
// pass, and with it the hard-to-predict end of each pixel's run of columns.
template <typename First, typename Second>
void weighColumns(RowSums<First> first, RowSums<Second> second, const std::vector<ColumnSplit> &split)
{
    const bool both = second.row != nullptr;
    for (const ColumnSplit &c : split) {
        std::int64_t a0 = 0, a1 = 0, a2 = 0, b0 = 0, b1 = 0, b2 = 0;
        const size_t end = size_t(c.wholeEnd) * 3;
        if (both) {
            for (size_t k = size_t(c.wholeBegin) * 3; k < end; k += 3) {
                a0 += first.row[k];
                a1 += first.row[k + 1];
                a2 += first.row[k + 2];
                b0 += second.row[k];
                b1 += second.row[k + 1];
                b2 += second.row[k + 2];
            }
        } else {
            for (size_t k = size_t(c.wholeBegin) * 3; k < end; k += 3) {
                a0 += first.row[k];
                a1 += first.row[k + 1];
                a2 += first.row[k + 2];
            }
        }
        const size_t e0 = size_t(c.edgeAt[0]) * 3;
        const size_t e1 = size_t(c.edgeAt[1]) * 3;
        const double w0 = c.edgeWeight[0];
        const double w1 = c.edgeWeight[1];
        const auto weigh = [&](auto &sums, const std::int64_t(&whole)[3]) {
            for (int ch = 0; ch < 3; ++ch)
                sums.out[ch] = (w0 * sums.row[e0 + ch] + w1 * sums.row[e1 + ch]) + double(whole[ch]);
            sums.out += 3;
        };
        weigh(first, {a0, a1, a2});
        if (both)
            weigh(second, {b0, b1, b2});
    }
}

template <typename Value> void weighColumns(RowSums<Value> sums, const std::vector<ColumnSplit> &split)
{
    weighColumns(sums, RowSums<uchar>(), split);
}

// acc = the sum of the source rows of the taps, per byte, four rows to a pass over acc, which the
// compiler vectorises; a last pass of fewer rows reads a row of zeros for the missing ones.
template <typename Sum>
void sumRows(const SourceRows &src, const Tap *tap, const Tap *end, const uchar *zeros, Sum *acc, size_t n)
{
    for (const Tap *pass = tap; pass < end; pass += 4) {
        const auto row = [&](int i) { return pass + i < end ? src.row(pass[i].index) : zeros; };
        const uchar *a = row(0);
        const uchar *b = row(1);
        const uchar *c = row(2);
        const uchar *d = row(3);
        if (pass == tap) {
            for (size_t k = 0; k < n; ++k)
                acc[k] = Sum(Sum(a[k] + b[k]) + Sum(c[k] + d[k]));
        } else {
            for (size_t k = 0; k < n; ++k)
                acc[k] = Sum(acc[k] + Sum(a[k] + b[k]) + Sum(c[k] + d[k]));
        }
    }
}

// Box average, vertical pass first. For each output row every source row of its span is summed in
// integers: the hot loop, which the compiler vectorises, in 16-bit sums when at most 257 rows meet.
// Only the first and the last row of a span can be partly covered; their shortfall (weight - 1) is
// then taken back from their own horizontal sums. The last row of one span is usually the first of
// the next, so its horizontal sums are kept for the next output row. Only the order of the additions
// differs from the per-pixel formula, so results can differ only where the exact value lies within
// rounding noise of a half.
template <typename Sum>
void resampleBox(const SourceRows &src, QImage &out, const Taps &cols, const Taps &rows, double area)
{
    const std::vector<ColumnSplit> split = splitColumns(cols);
    const size_t n = size_t(src.width) * 3;
    const size_t m = size_t(out.width()) * 3;
    std::vector<Sum> vertical(n);
    const std::vector<uchar> zeros(n);
    std::vector<double> all(m);
    std::vector<double> partial[2] = {std::vector<double>(m), std::vector<double>(m)};
    int cachedRow = -1; // the source row whose horizontal sums partial[1] holds
    for (int y = 0; y < out.height(); ++y) {
        const Tap *first = rows.taps.data() + rows.first[size_t(y)];
        const Tap *end = rows.taps.data() + rows.first[size_t(y) + 1];
        sumRows(src, first, end, zeros.data(), vertical.data(), n);
        const Tap *edge[2] = {nullptr, nullptr};
        for (const Tap *r = first; r < end; ++r) {
            if (r->weight != 1.0)
                edge[r == first ? 0 : 1] = r;
        }
        if (edge[0] && edge[0]->index == cachedRow)
            partial[0].swap(partial[1]);
        else if (edge[0])
            weighColumns(RowSums<uchar>{src.row(edge[0]->index), partial[0].data()}, split);
        const RowSums<uchar> last =
            edge[1] ? RowSums<uchar>{src.row(edge[1]->index), partial[1].data()} : RowSums<uchar>();
        weighColumns(RowSums<Sum>{vertical.data(), all.data()}, last, split);
        for (int e = 0; e < 2; ++e) {
            if (!edge[e])
                continue;
            const double shortfall = edge[e]->weight - 1.0;
            for (size_t k = 0; k < m; ++k)
                all[k] += shortfall * partial[e][k];
        }
        cachedRow = edge[1] ? edge[1]->index : -1;
        uchar *o = out.scanLine(y);
        for (size_t k = 0; k < m; ++k)
            o[k] = toByte(all[k] / area);
    }
}

// The most source rows that one output row's span touches.
size_t mostRows(const Taps &rows)
{
    size_t most = 0;
    for (size_t y = 0; y + 1 < rows.first.size(); ++y)
        most = std::max(most, rows.first[y + 1] - rows.first[y]);
    return most;
}

void resampleBoxAverage(const SourceRows &src, QImage &out, const Taps &cols, const Taps &rows, double area)
{
    if (mostRows(rows) <= 65535 / 255)
        resampleBox<std::uint16_t>(src, out, cols, rows, area);
    else
        resampleBox<std::uint32_t>(src, out, cols, rows, area);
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
        resampleBoxAverage(src, out, boxTaps(dw, fx), boxTaps(dh, fy), area);
    return out;
}
