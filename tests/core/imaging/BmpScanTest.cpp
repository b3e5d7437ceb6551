/*
 * Checks that a bitmap and its table of row pointers stay in step through allocating, resizing,
 * clearing and attaching, and that sizes over the limit give a null bitmap.
 */
#include "imaging/BmpScan.h"

#include <gtest/gtest.h>

TEST(BmpScan, RowTableFollowsTheBitmap)
{
    TBmpScan s;
    AllocBmpScan(s, 5, 3, 24);
    ASSERT_EQ(s.scan.size(), 3u);
    EXPECT_EQ(s.r, (TRect{0, 0, 5, 3}));
    EXPECT_EQ(s.bmp.format(), QImage::Format_BGR888);
    EXPECT_EQ(s.bmp.pixel(4, 2), qRgb(255, 255, 255)) << "new bitmaps are white";
    s.Row(2)[4] = TTriple{1, 2, 3};
    EXPECT_EQ(s.bmp.pixel(4, 2), qRgb(3, 2, 1)) << "rows are blue, green, red";

    const QImage snapshot = s.bmp.copy();
    EXPECT_FALSE(ResizeBmpScan(s, 5, 3, 24)) << "same size: nothing done";
    EXPECT_EQ(s.bmp, snapshot);
    EXPECT_TRUE(ResizeBmpScan(s, 2, 7, 24));
    EXPECT_EQ(s.scan.size(), 7u);
    // A zero width leaves no bitmap and returns false, as an unchanged size does, so the result
    // alone does not tell the two apart.
    EXPECT_FALSE(ResizeBmpScan(s, 0, 4, 24));
    EXPECT_TRUE(s.bmp.isNull());
    EXPECT_EQ(s.h, 4) << "sizes are set in every case";

    ClearBmpScan(s);
    EXPECT_TRUE(s.scan.empty());
    EXPECT_EQ(s.w, 0);
}

TEST(BmpScan, AttachingTakesItsOwnPixels)
{
    QImage shared(4, 4, QImage::Format_BGR888);
    shared.fill(Qt::black);
    const QImage before = shared.copy();
    TBmpScan s;
    AttachBmpScan(s, shared);
    // QImage copies share pixels until one of them is written, and raw row pointers bypass that
    // check.
    s.Row(0)[0] = TTriple{9, 9, 9};
    EXPECT_EQ(shared, before) << "the caller's image is not written through the row table";
}

TEST(BmpScan, SizesBeyondTheLimitGiveNoBitmap)
{
    EXPECT_TRUE(CreateBitmap(100000, 100000, 24).isNull());
    EXPECT_TRUE(CreateBitmap(0, 10, 24).isNull());
    // The product is far beyond 64 bits, so a plain multiplication would wrap round and could seem
    // to fit.
    EXPECT_FALSE(PictureFitsLimit(qint64(1) << 40, qint64(1) << 40, 3)) << "no overflow";
    EXPECT_TRUE(PictureFitsLimit(16000, 16000, 3));
    EXPECT_EQ(CreateBitmap(3, 3, 8).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(CopyBitmap24(CreateBitmap(3, 3, 8)).pixel(1, 1), qRgb(255, 255, 255));
}
