// The resampler against a direct per-pixel transcription of its three formulas.
#include "imaging/pixels/Resample.h"
#include "TestPictures.h"
#include "imaging/pixels/Transform.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Reads one byte of a packed 24-bit picture. Nothing is clamped here, so callers must keep i and j
// inside the picture.
int P(const QImage &src, int i, int j, int ch)
{
    return src.constScanLine(j)[i * 3 + ch];
}

// Blends the four pixels around a point that lies u to the right of column i and v below row j.
// Neighbours outside the picture are replaced by the edge pixel, which allows i = -1 and i = W -
// 1: at -1 both columns become 0, a is 0 and the value is flat up to the border.
double bilinearAt(const QImage &src, int i, int j, double u, double v, int ch)
{
    const int W = src.width();
    const int H = src.height();
    const int i0 = std::max(i, 0), i1 = std::min(i + 1, W - 1);
    const int j0 = std::max(j, 0), j1 = std::min(j + 1, H - 1);
    const int c = P(src, i0, j0, ch);
    const int a = P(src, i1, j0, ch) - c;
    const int b = P(src, i0, j1, ch) - c;
    // The mixed term makes the surface pass through all four corners. With corners 10, 20 above
    // 30, 60: a = 10, b = 20, d = 20, and the middle is 10 + 5 + 10 + 5 = 30, their mean.
    const int d = c + P(src, i1, j1, ch) - P(src, i1, j0, ch) - P(src, i0, j1, ch);
    return c + a * u + b * v + d * u * v;
}

// The exact (unrounded) value of output pixel (x, y), channel ch, as the formulas define it.
double referenceValue(const QImage &src, int DW, int DH, int x, int y, int ch)
{
    const int W = src.width();
    const int H = src.height();
    const double fx = double(W) / DW;
    const double fy = double(H) / DH;
    // The source area that falls to one output pixel; the weighted sums below are divided by it.
    const double A = double(W) * H / DW / DH;
    if (DW == W && DH == H)
        return P(src, x, y, ch);
    // Only when both sides really grow is a single point sampled. Pixel centres are aligned: from
    // 4 to 9 columns, output column 0 lies at 0.5 * 4 / 9 - 0.5 = -0.28, so i is -1 and the edge
    // column is used.
    if (double(DW) / W > 1 && double(DH) / H > 1) {
        const double sx = (x + 0.5) * fx - 0.5, sy = (y + 0.5) * fy - 0.5;
        const int i = int(std::floor(sx)), j = int(std::floor(sy));
        return bilinearAt(src, i, j, sx - i, sy - j, ch);
    }
    double sum = 0;
    // At least one side does not shrink: the bilinear surface is averaged over the output pixel's
    // area. A width that is kept counts too, so 11 x 13 to 11 x 5 comes here.
    if (double(DW) / W >= 1 || double(DH) / H >= 1) {
        // The shift by 0.5 puts pixel centres on whole numbers. The end is trimmed a little so
        // that a span ending on a cell border stops in the cell before it: from 5 to 2 columns,
        // the first span ends at 1.999999 and not at 2.
        const double x0 = x * fx - 0.5, x1 = (x + 1) * fx - 0.500001;
        const double y0 = y * fy - 0.5, y1 = (y + 1) * fy - 0.500001;
        for (int j = int(std::floor(y0)); j <= int(std::floor(y1)); ++j) {
            const double top = std::max(double(j), y0), bottom = std::min(j + 1.0, y1);
            for (int i = int(std::floor(x0)); i <= int(std::floor(x1)); ++i) {
                const double left = std::max(double(i), x0), right = std::min(i + 1.0, x1);
                const double wx = right - left, wy = bottom - top;
                // Over a rectangle inside one cell the mean of a bilinear surface is its value at
                // the centre, so one sample times the area is the exact integral.
                const double u = (left + right) / 2 - i, v = (top + bottom) / 2 - j;
                sum += wx * wy * bilinearAt(src, i, j, u, v, ch);
            }
        }
        return sum / A;
    }
    // Both sides shrink: each source pixel counts by the area it shares with the output pixel.
    // Without the trimmed end the last span would end at W itself and column W, outside the
    // picture, would be read.
    const double x0 = x * fx, x1 = (x + 1) * fx - 0.000001;
    const double y0 = y * fy, y1 = (y + 1) * fy - 0.000001;
    for (int j = int(std::floor(y0)); j <= int(std::floor(y1)); ++j)
        for (int i = int(std::floor(x0)); i <= int(std::floor(x1)); ++i) {
            // From 7 to 3 columns a span is 2.333 wide, so output column 0 takes columns 0 and 1
            // whole and a third of column 2.
            const double wx = std::min(i + 1.0, x1) - std::max(double(i), x0);
            const double wy = std::min(j + 1.0, y1) - std::max(double(j), y0);
            sum += wx * wy * P(src, i, j, ch);
        }
    // The trimmed spans cover slightly less than A. From 2 x 2 to 1, a constant 255 gives about
    // 254.9997, which still rounds to 255.
    return sum / A;
}

// Two correct calculations can land on different sides of an exact half, so such bytes are counted
// apart and do not fail the test.
struct Comparison {
    long values = 0;
    long nearHalves = 0;         // exact values within 1e-9 of a half
    long nearHalfMismatches = 0; // of those, bytes that differ from the reference's rounding
    long mismatches = 0;         // differences anywhere else: faults
};

// The target size is taken from out, and three bytes per pixel are read from both pictures; the
// caller checks the size and format of out first.
Comparison compare(const QImage &src, const QImage &out)
{
    Comparison c;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const double exact = referenceValue(src, out.width(), out.height(), x, y, ch);
                // In the default rounding mode nearbyint takes ties to the even number: 2.5
                // becomes 2 and 3.5 becomes 4.
                const int expected = std::clamp(int(std::nearbyint(exact)), 0, 255);
                const bool nearHalf = std::abs(exact - std::floor(exact) - 0.5) < 1e-9;
                ++c.values;
                c.nearHalves += nearHalf;
                if (out.constScanLine(y)[x * 3 + ch] == expected)
                    continue;
                if (nearHalf)
                    ++c.nearHalfMismatches;
                else
                    ++c.mismatches;
            }
    return c;
}

// Keeps both pictures for inspection and returns their directory for the failure message. A later
// mismatch of the same name replaces the files.
QString saveMismatch(const QString &name, const QImage &src, const QImage &out)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("zel-resample-mismatch"));
    QDir().mkpath(dir);
    src.save(dir + "/" + name + "-source.png");
    out.save(dir + "/" + name + "-result.png");
    return dir;
}

} // namespace

TEST(Resample, AgreesWithThePerPixelFormulasOverATableOfSizes)
{
    const struct {
        const char *what;
        int w, h, dw, dh;
    } sizes[] = {
        {"one pixel stays", 1, 1, 1, 1},
        {"one pixel enlarged (bilinear)", 1, 1, 3, 2},
        {"enlarging both ways (bilinear)", 4, 3, 9, 7},
        {"odd enlargement (bilinear)", 7, 5, 23, 16},
        {"a 1-pixel row shrunk (area bilinear)", 5, 1, 2, 1},
        {"a 1-pixel column shrunk (area bilinear)", 1, 5, 1, 2},
        {"a long row shrunk a lot (area bilinear)", 37, 1, 5, 1},
        {"width kept, height shrunk (area bilinear)", 11, 13, 11, 5},
        {"shrink one way, enlarge the other (area bilinear)", 3, 7, 8, 2},
        {"cut-out 1000x100 to 720x300 (area bilinear)", 1000, 100, 720, 300},
        {"2x2 to 1 (box)", 2, 2, 1, 1},
        {"odd shrink (box)", 7, 5, 3, 2},
        {"prime sizes (box)", 13, 11, 5, 4},
        {"almost the same size (box)", 97, 89, 96, 88},
        {"to one pixel (box)", 31, 17, 1, 1},
        {"to one row (box)", 40, 9, 7, 1},
        {"integer factor (box)", 120, 90, 40, 30},
        {"gallery shrink (box)", 1201, 451, 720, 270},
        {"more than 257 rows per output row (box, wide sums)", 5, 700, 2, 2},
        {"same size is a copy", 64, 48, 64, 48},
    };
    Comparison total;
    for (const auto &s : sizes) {
        for (const int levels : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << s.what << ", levels " << levels);
            // The seed depends only on the sizes and levels, so a failing case can be run again
            // alone with the same seed.
            const QImage src = randomPicture(s.w, s.h, unsigned(s.w * 31 + s.h + levels), levels);
            const QImage out = resampleBitmap(src, s.dw, s.dh);
            // These must stop the test before compare, which indexes rows by this size and format.
            ASSERT_EQ(out.size(), QSize(s.dw, s.dh));
            ASSERT_EQ(out.format(), QImage::Format_BGR888);
            const Comparison c = compare(src, out);
            // Reported per case without stopping, so that one run shows every size that differs.
            if (c.mismatches != 0)
                ADD_FAILURE() << c.mismatches << " bytes differ; pictures in "
                              << saveMismatch(QStringLiteral("%1x%2-%3x%4").arg(s.w).arg(s.h).arg(s.dw).arg(s.dh), src,
                                              out)
                                     .toStdString();
            total.values += c.values;
            total.nearHalves += c.nearHalves;
            total.nearHalfMismatches += c.nearHalfMismatches;
        }
    }
    std::printf("resampler comparison: %ld values, %ld within 1e-9 of a half, %ld of them rounded the other way\n",
                total.values, total.nearHalves, total.nearHalfMismatches);
    EXPECT_EQ(total.mismatches, 0);
}

TEST(Resample, AConstantPictureKeepsItsValueInEveryMode)
{
    const QImage src = solidPicture(17, 13, 1, 128, 255);
    // In order: bilinear, box, area bilinear, area bilinear with the width kept, and box down to a
    // single pixel.
    for (const QSize target : {QSize(40, 30), QSize(5, 4), QSize(40, 4), QSize(17, 2), QSize(1, 1)}) {
        SCOPED_TRACE(testing::Message() << target.width() << "x" << target.height());
        const QImage out = resampleBitmap(src, target.width(), target.height());
        EXPECT_EQ(out, solidPicture(target.width(), target.height(), 1, 128, 255));
    }
}

TEST(Resample, SameSizeIsAnIdenticalCopyAndOtherFormatsAreAccepted)
{
    const QImage src = randomPicture(33, 7, 3);
    EXPECT_EQ(resampleBitmap(src, 33, 7), src);
    // The same colours in four bytes per pixel must give the same result as the packed source.
    const QImage argb = src.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(resampleBitmap(argb, 11, 3), resampleBitmap(src, 11, 3));
    EXPECT_TRUE(resampleBitmap(src, 0, 5).isNull());
}

TEST(Resample, AWindowReadInPlaceGivesTheResultOfItsCutOut)
{
    const QImage src = randomPicture(203, 151, 11, 3);
    const struct {
        const char *what;
        Rect window;
        int dw, dh;
    } cases[] = {
        {"box shrink of an odd window", {7, 3, 190, 148}, 61, 37},
        {"box shrink with more than 257 rows per output row", {1, 2, 12, 151}, 3, 1},
        {"area bilinear of a thin strip", {50, 40, 53, 140}, 9, 25},
        {"bilinear enlargement of a corner", {195, 140, 203, 151}, 31, 20},
        {"same size copies the window", {3, 5, 40, 9}, 37, 4},
        {"the whole picture", {0, 0, 203, 151}, 100, 70},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cut-out has no pixels beyond its border, so the in-place version must clamp at the
        // edge of the window and not blend in neighbours from the rest of the picture. Right and
        // bottom are exclusive: {3, 5, 40, 9} is 37 x 4.
        const QImage expected = resampleBitmap(copyBitmapRect(src, c.window), c.dw, c.dh);
        EXPECT_EQ(resampleBitmapRect(src, c.window, c.dw, c.dh), expected);
        EXPECT_EQ(resampleBitmapRect(src.convertToFormat(QImage::Format_RGB32), c.window, c.dw, c.dh), expected);
    }
    // The source is 203 wide, so a right edge of 204 is one column too far; the window is refused,
    // not cut down.
    EXPECT_TRUE(resampleBitmapRect(src, {200, 0, 204, 10}, 2, 2).isNull()) << "a window reaching outside";
    EXPECT_TRUE(resampleBitmapRect(src, {5, 5, 5, 10}, 2, 2).isNull()) << "an empty window";
}
