/*
 * Checks the picture transforms against expectations worked out pixel by pixel. The first test
 * pins each orientation code to a coordinate formula; the tests of turns and angles then compare
 * transforms with each other. Cutting and stretching are checked on small random pictures, where a
 * misplaced pixel is likely to show.
 */
#include "imaging/pixels/Transform.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

// Reads the colour through QImage, so one comparison serves formats of one, two, three and four
// bytes per pixel.
QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

} // namespace

TEST(Transform, EveryCodeMovesPixelsAsItsTableSays)
{
    // Odd, prime sizes catch row-stride mistakes; each format's pixels must move whole.
    for (const QImage::Format format :
         {QImage::Format_BGR888, QImage::Format_RGB32, QImage::Format_RGB16, QImage::Format_Grayscale8}) {
        const QImage src = randomPicture(7, 5, 11).convertToFormat(format);
        const int W = src.width();
        const int H = src.height();
        // from goes backwards, from a place in the result to the source pixel that belongs there.
        // For code 6 on the 7 x 5 source, result (4, 0) takes source (0, 0): the top left corner
        // moves to the top right, a clockwise quarter turn.
        const struct {
            int code;
            QPoint (*from)(int x, int y, int W, int H);
        } codes[] = {
            {1, [](int x, int y, int, int) { return QPoint(x, y); }},
            {2, [](int x, int y, int W, int) { return QPoint(W - 1 - x, y); }},
            {3, [](int x, int y, int W, int H) { return QPoint(W - 1 - x, H - 1 - y); }},
            {4, [](int x, int y, int, int H) { return QPoint(x, H - 1 - y); }},
            {5, [](int x, int y, int W, int H) { return QPoint(W - 1 - y, H - 1 - x); }},
            {6, [](int x, int y, int, int H) { return QPoint(y, H - 1 - x); }},
            {7, [](int x, int y, int, int) { return QPoint(y, x); }},
            {8, [](int x, int y, int W, int) { return QPoint(W - 1 - y, x); }},
        };
        for (const auto &c : codes) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", code " << c.code);
            const QImage out = transformBitmap(src, c.code);
            ASSERT_EQ(out.format(), format);
            // Codes 5 to 8 swap the sides, so 7 x 5 becomes 5 x 7. This has to be an ASSERT: with
            // a wrong size the loops below would ask for source pixels outside the picture.
            ASSERT_EQ(out.size(), c.code >= 5 ? QSize(H, W) : QSize(W, H));
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    const QPoint s = c.from(x, y, W, H);
                    ASSERT_EQ(pixel(out, x, y), pixel(src, s.x(), s.y())) << x << "," << y;
                }
        }
    }
}

// Codes 6 and 8 are opposite quarter turns, while code 5 mirrors across a diagonal and so undoes
// itself. The unequal odd sides make a mix-up of width and height visible.
TEST(Transform, QuarterTurnsOfALargePictureUndoEachOther)
{
    const QImage src = randomPicture(301, 203, 5);
    EXPECT_EQ(transformBitmap(transformBitmap(src, 6), 8), src);
    EXPECT_EQ(transformBitmap(transformBitmap(src, 5), 5), src);
    EXPECT_EQ(rotateBitmap(rotateBitmap(src, 90), 90), rotateBitmap(src, 180));
}

TEST(Transform, RotateBitmapMapsAnglesToCodes)
{
    const QImage src = randomPicture(3, 2, 9);
    // Angles count modulo full turns: 450 is 360 + 90, -90 is 270, and -7200 is twenty turns back.
    // 45 is no quarter turn and leaves the picture as it is.
    const struct {
        int angle;
        int code;
    } cases[] = {{0, 1}, {90, 6}, {180, 3}, {270, 8}, {-90, 8}, {450, 6}, {-7200, 1}, {45, 1}, {360, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(rotateBitmap(src, c.angle), transformBitmap(src, c.code));
    }
}

TEST(Transform, CopyBitmapRectCutsAndLeavesOutsideWhite)
{
    const QImage src = randomPicture(10, 8, 4);
    // The rectangle holds left, top, right and bottom, the last two exclusive: {2, 3, 7, 8} is 5 x
    // 5.
    EXPECT_EQ(copyBitmapRect(src, {2, 3, 7, 8}), src.copy(2, 3, 5, 5));
    EXPECT_TRUE(copyBitmapRect(src, {5, 5, 5, 9}).isNull()) << "empty rectangle";
    EXPECT_TRUE(copyBitmapRect(QImage(), {0, 0, 2, 2}).isNull());
    // A rectangle reaching outside the picture copies what is inside and leaves the rest white.
    const QImage partly = copyBitmapRect(src, {8, -1, 12, 2});
    ASSERT_EQ(partly.size(), QSize(4, 3));
    EXPECT_EQ(partly.pixel(0, 1), src.pixel(8, 0));
    EXPECT_EQ(partly.pixel(1, 2), src.pixel(9, 1));
    EXPECT_EQ(partly.pixel(2, 1), qRgb(255, 255, 255));
    EXPECT_EQ(partly.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Transform, StretchRepeatsAndDropsRowsAndColumns)
{
    const QImage src = randomPicture(4, 2, 8);
    // Doubling the width shows each source column twice: 0, 0, 1, 1 and so on.
    const QImage wide = stretchBitmap(src, 8, 2);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(wide.pixel(x, 1), src.pixel(x / 2, 1));
    // Halving keeps the second of each pair: columns 1 and 3, and row 1 of the two rows.
    const QImage narrow = stretchBitmap(src, 2, 1);
    EXPECT_EQ(narrow.pixel(0, 0), src.pixel(1, 1));
    EXPECT_EQ(narrow.pixel(1, 0), src.pixel(3, 1));
}
