/*
 * Checks that the row table of a RowImage stays in step with its bitmap while it is allocated,
 * resized, attached and cleared, and that impossible picture sizes give null pictures.
 */
#include "imaging/pixels/RowImage.h"

#include <gtest/gtest.h>

TEST(RowImage, RowTableFollowsTheBitmap)
{
    RowImage s;
    allocRowImage(s, 5, 3, 24);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.r, (Rect{0, 0, 5, 3}));
    EXPECT_EQ(s.picture.format(), QImage::Format_BGR888);
    EXPECT_EQ(s.picture.pixel(4, 2), qRgb(255, 255, 255)) << "new bitmaps are white";
    // Written through the table and read back through the picture: both must refer to the same
    // memory.
    s.row(2)[4] = BgrPixel{1, 2, 3};
    EXPECT_EQ(s.picture.pixel(4, 2), qRgb(3, 2, 1)) << "rows are blue, green, red";

    const QImage snapshot = s.picture.copy();
    EXPECT_FALSE(resizeRowImage(s, 5, 3, 24)) << "same size: nothing done";
    EXPECT_EQ(s.picture, snapshot);
    EXPECT_TRUE(resizeRowImage(s, 2, 7, 24));
    EXPECT_EQ(s.rows.size(), 7u);
    // A zero width leaves no bitmap, yet the requested height is still recorded.
    EXPECT_FALSE(resizeRowImage(s, 0, 4, 24));
    EXPECT_TRUE(s.picture.isNull());
    EXPECT_EQ(s.h, 4) << "sizes are set in every case";

    clearRowImage(s);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.w, 0);
}

TEST(RowImage, AttachingTakesItsOwnPixels)
{
    QImage shared(4, 4, QImage::Format_BGR888);
    shared.fill(Qt::black);
    // A deep copy, because a plain assignment would share the pixels and change along with them.
    const QImage before = shared.copy();
    RowImage s;
    attachRowImage(s, shared);
    s.row(0)[0] = BgrPixel{9, 9, 9};
    EXPECT_EQ(shared, before) << "the caller's image is not written through the row table";
}

TEST(RowImage, SizesBeyondTheLimitGiveNoBitmap)
{
    EXPECT_TRUE(createBitmap(100000, 100000, 24).isNull());
    EXPECT_TRUE(createBitmap(0, 10, 24).isNull());
    // The product is about 2 to the power of 80, far beyond 64 bits, so a wrapped result could
    // look small enough.
    EXPECT_FALSE(pictureFitsLimit(qint64(1) << 40, qint64(1) << 40, 3)) << "no overflow";
    EXPECT_TRUE(pictureFitsLimit(16000, 16000, 3));
    EXPECT_EQ(createBitmap(3, 3, 8).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(copyBitmap24(createBitmap(3, 3, 8)).pixel(1, 1), qRgb(255, 255, 255));
}
