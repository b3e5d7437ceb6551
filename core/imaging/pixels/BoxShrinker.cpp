#include "imaging/pixels/BoxShrinker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

constexpr double boxShortening = 0.000001;

// What one output coordinate takes from its axis, in stored indices. Along the upright x axis, the
// run holds the wholly covered columns and the singles the partly covered first and last ones (in
// that order, a missing one of weight 0). Along the upright y axis, the run holds every row of the
// span and the singles those of its first and last rows that are partly covered, with their weights.
struct Bins {
    int output = 0;
    int begin = 0; // the run [begin, end)
    int end = 0;
    int single[2] = {-1, -1};
    double weight[2] = {0.0, 0.0};
    int firstNeeded = 0;
    int lastNeeded = 0;
};

// The span of output coordinate k is [k f, (k + 1) f - 0.000001]; each source pixel it touches comes
// with the length of it that is covered.
template <typename Tap> void forEachTap(int k, double f, Tap tap)
{
    const double a = k * f;
    const double b = (k + 1) * f - boxShortening;
    for (int i = static_cast<int>(std::floor(a)); i <= static_cast<int>(std::floor(b)); ++i)
        tap(i, std::min(i + 1.0, b) - std::max(double(i), a));
}

Bins uprightBins(int k, double f, bool alongX)
{
    Bins bins;
    bins.output = k;
    bins.begin = -1;
    int singles = 0;
    forEachTap(k, f, [&](int i, double w) {
        const bool whole = w == 1.0;
        if (alongX && !whole) {
            bins.single[singles] = i;
            bins.weight[singles++] = w;
        } else if (!alongX && !whole) {
            const int s = bins.begin < 0 ? 0 : 1;
            bins.single[s] = i;
            bins.weight[s] = w;
        }
        if (!alongX || whole) {
            if (bins.begin < 0)
                bins.begin = i;
            bins.end = i + 1;
        }
    });
    if (bins.begin < 0)
        bins.begin = bins.end = 0;
    return bins;
}

// The bins turned into stored indices (reversed when the stored axis runs the other way), with the
// first and last stored index they need.
Bins storedBins(Bins bins, int n, bool reversed)
{
    if (reversed) {
        if (bins.begin < bins.end) {
            const int begin = n - bins.end;
            bins.end = n - bins.begin;
            bins.begin = begin;
        }
        for (int &s : bins.single)
            s = s < 0 ? s : n - 1 - s;
    }
    bins.firstNeeded = bins.begin < bins.end ? bins.begin : n;
    bins.lastNeeded = bins.begin < bins.end ? bins.end - 1 : -1;
    for (const int s : bins.single) {
        if (s >= 0) {
            bins.firstNeeded = std::min(bins.firstNeeded, s);
            bins.lastNeeded = std::max(bins.lastNeeded, s);
        }
    }
    return bins;
}

using BinSums = BoxShrinker::BinSumsOf;
const BinSums noSums;

template <typename Value> BinSums sumBins(const Value *line, const Bins &bins)
{
    BinSums s;
    // 32 bits hold a run of 16-bit sums as long as a row can be.
    using Acc = std::conditional_t<sizeof(Value) <= 2, std::uint32_t, std::int64_t>;
    Acc a0 = 0, a1 = 0, a2 = 0;
    for (size_t k = size_t(bins.begin) * 3, end = size_t(bins.end) * 3; k < end; k += 3) {
        a0 += line[k];
        a1 += line[k + 1];
        a2 += line[k + 2];
    }
    s.run[0] = a0;
    s.run[1] = a1;
    s.run[2] = a2;
    for (int e = 0; e < 2; ++e) {
        if (bins.single[e] < 0)
            continue;
        for (int ch = 0; ch < 3; ++ch)
            s.single[e][ch] = line[size_t(bins.single[e]) * 3 + size_t(ch)];
    }
    return s;
}

// acc (fresh: acc =) += the sum of up to four rows, per byte; the compiler vectorises it.
template <typename Sum>
void sumFourRows(Sum *acc, bool fresh, const uchar *a, const uchar *b, const uchar *c, const uchar *d, size_t n)
{
    if (fresh) {
        for (size_t k = 0; k < n; ++k)
            acc[k] = Sum(Sum(a[k] + b[k]) + Sum(c[k] + d[k]));
    } else {
        for (size_t k = 0; k < n; ++k)
            acc[k] = Sum(acc[k] + Sum(a[k] + b[k]) + Sum(c[k] + d[k]));
    }
}

} // namespace

struct BoxShrinker::Axis {
    bool alongX = false;
    std::vector<Bins> bins; // in stored order
};

struct BoxShrinker::Line {
    const Bins *bins = nullptr;
    bool fresh = true;
    std::vector<std::uint16_t> narrow;
    std::vector<std::uint32_t> wide;
    std::vector<uchar> single[2];
};

namespace {

// The bins of every output coordinate along one upright axis of the window, in stored order.
std::vector<Bins> axisBins(int outSize, int windowSize, bool alongX, bool reversed)
{
    const double f = double(windowSize) / outSize;
    std::vector<Bins> bins;
    bins.reserve(size_t(outSize));
    for (int k = 0; k < outSize; ++k)
        bins.push_back(storedBins(uprightBins(k, f, alongX), windowSize, reversed));
    if (reversed)
        std::reverse(bins.begin(), bins.end());
    return bins;
}

} // namespace

BoxShrinker::BoxShrinker(QSize window, Orientation orientation, QSize target)
    : m_down(std::make_unique<Axis>()), m_across(std::make_unique<Axis>())
{
    const QSize upright = orientation.apply(window);
    // Which upright axis each stored axis carries, and whether it runs backwards (the transform table
    // of transformBitmap: code 6, for one, takes output (x, y) from stored (y, H-1-x)).
    const int code = orientation.code();
    const bool swap = orientation.swapsSides();
    const bool xReversed = code == 2 || code == 3 || code == 5 || code == 6;
    const bool yReversed = code == 3 || code == 4 || code == 5 || code == 8;
    const std::vector<Bins> xBins = axisBins(target.width(), upright.width(), true, xReversed);
    const std::vector<Bins> yBins = axisBins(target.height(), upright.height(), false, yReversed);
    m_downIsUprightX = swap;
    m_down->alongX = swap;
    m_down->bins = swap ? xBins : yBins;
    m_across->alongX = !swap;
    m_across->bins = swap ? yBins : xBins;
    m_area = double(upright.width()) * upright.height() / target.width() / target.height();
    m_rowBytes = size_t(window.width()) * 3;
    m_zeros.assign(m_rowBytes, 0);
    int longestRun = 0;
    for (const Bins &b : m_down->bins)
        longestRun = std::max(longestRun, b.end - b.begin);
    m_wideSums = longestRun > 65535 / 255;
    m_out = newImage(target.width(), target.height(), QImage::Format_BGR888);
}

BoxShrinker::~BoxShrinker() = default;

qint64 BoxShrinker::peakBytes(QSize window, QSize storedTarget, int bandRows)
{
    // A line holds 32-bit sums and two single rows of the window's row bytes; a band reaches the lines
    // of its rows and one more at each end (and lines are kept for reuse). The bins and the cached
    // sums of single rows take a few hundred bytes per output coordinate.
    constexpr qint64 lineBytesPerRowByte = 6;
    constexpr qint64 binBytes = 256;
    const qint64 rowBytes = qint64(window.width()) * 3;
    const qint64 outputLines = storedTarget.height();
    const qint64 rowsPerLine = std::max<qint64>(1, window.height() / outputLines);
    const qint64 lines = std::min<qint64>((bandRows + rowsPerLine - 1) / rowsPerLine + 3, outputLines + 1);
    return lines * lineBytesPerRowByte * rowBytes + rowBytes + qint64(storedTarget.width()) * storedTarget.height() * 3
           + (qint64(storedTarget.width()) + storedTarget.height()) * binBytes;
}

void BoxShrinker::addRows(const uchar *first, qsizetype stride, int count)
{
    if (m_out.isNull())
        return;
    const int from = m_nextRow;
    const int to = from + count;
    while (m_nextJob < int(m_down->bins.size()) && m_down->bins[size_t(m_nextJob)].firstNeeded < to)
        startLine(m_nextJob++);
    for (Line &line : m_lines)
        addToLine(line, first - from * stride, stride, from, to);
    while (!m_lines.empty() && m_lines.front().bins->lastNeeded < to) {
        finishLine(m_lines.front());
        m_spare.push_back(std::move(m_lines.front()));
        m_lines.pop_front();
    }
    m_nextRow = to;
}

void BoxShrinker::startLine(int job)
{
    Line line;
    if (!m_spare.empty()) {
        line = std::move(m_spare.back());
        m_spare.pop_back();
    }
    line.bins = &m_down->bins[size_t(job)];
    line.fresh = true;
    if (m_wideSums)
        line.wide.assign(m_rowBytes, 0);
    else
        line.narrow.assign(m_rowBytes, 0);
    for (int e = 0; e < 2; ++e)
        line.single[e].resize(line.bins->single[e] < 0 ? 0 : m_rowBytes);
    m_lines.push_back(std::move(line));
}

// Rows [from, to) of the band, whose row r starts at origin + r * stride.
void BoxShrinker::addToLine(Line &line, const uchar *origin, qsizetype stride, int from, int to)
{
    const Bins &b = *line.bins;
    const auto row = [&](int r) { return origin + r * stride; };
    const int runTo = std::min(to, b.end);
    for (int r = std::max(from, b.begin); r < runTo; r += 4) {
        // A last pass of fewer than four rows reads a row of zeros for the missing ones.
        const auto rowOrZeros = [&](int i) { return r + i < runTo ? row(r + i) : m_zeros.data(); };
        if (m_wideSums)
            sumFourRows(line.wide.data(), line.fresh, rowOrZeros(0), rowOrZeros(1), rowOrZeros(2), rowOrZeros(3),
                        m_rowBytes);
        else
            sumFourRows(line.narrow.data(), line.fresh, rowOrZeros(0), rowOrZeros(1), rowOrZeros(2), rowOrZeros(3),
                        m_rowBytes);
        line.fresh = false;
    }
    for (int e = 0; e < 2; ++e) {
        const int s = b.single[e];
        if (s >= from && s < to)
            std::copy(row(s), row(s) + m_rowBytes, line.single[e].begin());
    }
}

// The bin sums of a stored row (a partly covered edge) for every output coordinate across, taken
// from the previous line when that line ended on the same row, as neighbouring spans share their
// edge.
const std::vector<BoxShrinker::BinSumsOf> &BoxShrinker::singleSums(const Line &line, int e)
{
    const int row = line.bins->single[e];
    SingleCache &cache = m_singles[e];
    if (e == 0 && m_singles[1].row == row)
        std::swap(m_singles[0], m_singles[1]);
    if (cache.row != row) {
        cache.sums.resize(m_across->bins.size());
        for (size_t a = 0; a < cache.sums.size(); ++a)
            cache.sums[a] = sumBins(line.single[e].data(), m_across->bins[a]);
        cache.row = row;
    }
    return cache.sums;
}

// The output coordinate of the line, along the other axis: per output pixel and channel, the nine
// integer sums of the source pixels under it (run and singles across, run and singles down), combined
// as the box average combines them: x edges weighed and added to the whole columns, then the shortfall
// of each partly covered y edge row taken back.
void BoxShrinker::finishLine(Line &line)
{
    const Bins &down = *line.bins;
    static const std::vector<BinSums> none;
    const std::vector<BinSums> *singles[2] = {&none, &none};
    for (int e = 0; e < 2; ++e) {
        if (!line.single[e].empty())
            singles[e] = &singleSums(line, e);
    }
    uchar *const bits = m_out.bits();
    const qsizetype bytesPerLine = m_out.bytesPerLine();
    for (size_t a = 0; a < m_across->bins.size(); ++a) {
        const Bins &across = m_across->bins[a];
        // The down axis's run, first single and second single.
        const BinSums run = m_wideSums ? sumBins(line.wide.data(), across) : sumBins(line.narrow.data(), across);
        const BinSums *sums[3] = {&run, singles[0]->empty() ? &noSums : &(*singles[0])[a],
                                  singles[1]->empty() ? &noSums : &(*singles[1])[a]};
        // S(xBin, yBin, ch): bin 0 the run, 1 and 2 the singles.
        const auto sum = [&](int xBin, int yBin, int ch) -> std::int64_t {
            const int d = m_downIsUprightX ? xBin : yBin;
            const int k = m_downIsUprightX ? yBin : xBin;
            const BinSums &s = *sums[d];
            return k == 0 ? s.run[ch] : s.single[k - 1][ch];
        };
        const Bins &xs = m_downIsUprightX ? down : across;
        const Bins &ys = m_downIsUprightX ? across : down;
        uchar *px = bits + ys.output * bytesPerLine + qsizetype(xs.output) * 3;
        for (int ch = 0; ch < 3; ++ch) {
            const auto weighed = [&](int yBin) {
                return (xs.weight[0] * double(sum(1, yBin, ch)) + xs.weight[1] * double(sum(2, yBin, ch)))
                       + double(sum(0, yBin, ch));
            };
            double v = weighed(0);
            for (int e = 0; e < 2; ++e) {
                if (ys.single[e] >= 0)
                    v += (ys.weight[e] - 1.0) * weighed(e + 1);
            }
            px[ch] = roundedByte(v / m_area);
        }
    }
}
