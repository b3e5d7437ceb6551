#pragma once
// The box average of a picture window shrunk to an exact size (every source pixel weighted by how much
// of it the output pixel's span covers, spans shortened by 0.000001), fed with the window's rows as
// they are stored and giving the result upright. Rows can come straight from a decoder, band by band,
// so neither the whole picture nor an upright copy of it is ever held: the shrinker keeps a few rows
// of sums.
//
// The result does not depend on the orientation the rows arrive in. Each output value is made of the
// same integer sums of source pixels (whole columns and rows, and the partly covered edge columns
// and rows alone) combined in the same order of floating-point operations, so shrinking stored rows
// and turning the result gives the very bytes of shrinking the turned picture.
//
// Shrinking only: the upright target must be smaller than the upright window both ways. A plain
// value on its own buffers: safe on worker threads; one instance per picture.

#include "imaging/pixels/Orientation.h"
#include "imaging/pixels/RowImage.h"

#include <QSize>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// Rounds to a byte half to even (in the default rounding mode), clamping to 0..255.
inline uchar roundedByte(double v)
{
    // Adding 2^52 to a value in 0..255 leaves no bits for a fraction, so the addition itself rounds
    // and taking 2^52 away again is exact.
    constexpr double noFractionFrom = 4503599627370496.0;
    return static_cast<uchar>(((v < 0.0 ? 0.0 : v > 255.0 ? 255.0 : v) + noFractionFrom) - noFractionFrom);
}

class BoxShrinker {
public:
    // window: the stored size of the rows to come; orientation turns them upright; target: the upright
    // size of the result.
    BoxShrinker(QSize window, Orientation orientation, QSize target);
    ~BoxShrinker();
    BoxShrinker(const BoxShrinker &) = delete;
    BoxShrinker &operator=(const BoxShrinker &) = delete;

    // True when a window of the upright size shrinks to target both ways.
    static bool shrinks(QSize uprightWindow, QSize target)
    {
        return target.width() > 0 && target.height() > 0 && target.width() < uprightWindow.width()
               && target.height() < uprightWindow.height();
    }

    // What a shrinker of window holds at its peak, fed bands of at most bandRows rows: the sums of the
    // output lines a band reaches and the result. storedTarget is the target turned as the window is
    // stored (the orientation applied to the upright target).
    static qint64 peakBytes(QSize window, QSize storedTarget, int bandRows);

    // The next count stored rows of 24-bit pixels (window.width() of them each), stride bytes apart.
    void addRows(const uchar *first, qsizetype stride, int count);
    // The upright result once every row has been added; none when memory ran out.
    QImage result() { return std::move(m_out); }

    // Per channel, the sums of one source line over the three bins of one output coordinate.
    struct BinSumsOf {
        std::int64_t run[3] = {0, 0, 0};
        std::int64_t single[2][3] = {{0, 0, 0}, {0, 0, 0}};
    };

private:
    struct Axis;
    struct Line;
    // The bin sums of the stored row single[e] of a line, kept for the next line.
    struct SingleCache {
        int row = -1;
        std::vector<BinSumsOf> sums;
    };

    void startLine(int job);
    void addToLine(Line &line, const uchar *first, qsizetype stride, int from, int to);
    void finishLine(Line &line);
    const std::vector<BinSumsOf> &singleSums(const Line &line, int e);

    std::unique_ptr<Axis> m_down;   // along the stored columns (row after row)
    std::unique_ptr<Axis> m_across; // along the stored rows
    bool m_downIsUprightX = false;
    double m_area = 0;
    size_t m_rowBytes = 0;
    bool m_wideSums = false;
    int m_nextRow = 0;
    int m_nextJob = 0;
    std::deque<Line> m_lines;
    std::vector<Line> m_spare;
    std::vector<uchar> m_zeros;
    SingleCache m_singles[2];
    QImage m_out;
};
