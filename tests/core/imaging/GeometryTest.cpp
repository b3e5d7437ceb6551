#include "imaging/Fitting.h"
#include "imaging/Ratio.h"

#include <gtest/gtest.h>

TEST(Geometry, LargestAspectSize)
{
    const struct {
        const char *what;
        int w, h, aw, ah;
        QSize expected;
    } cases[] = {
        {"4000x3000 photo for a 720x300 gallery", 4000, 3000, 720, 300, QSize(4000, 1667)},
        {"wider than square keeps the height", 1001, 1000, 1, 1, QSize(1000, 1000)},
        {"x = 2.5 rounds to the even 2", 5, 10, 2, 1, QSize(5, 2)},
        {"x = 3.5 rounds to the even 4", 7, 10, 2, 1, QSize(7, 4)},
        {"100x100 for 720x300", 100, 100, 720, 300, QSize(100, 42)},
        {"portrait for landscape", 3000, 4000, 720, 300, QSize(3000, 1250)},
        {"exactly the proportion", 1440, 600, 720, 300, QSize(1440, 600)},
        {"tall target", 400, 300, 1, 3, QSize(100, 300)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LargestAspectSize(c.w, c.h, c.aw, c.ah), c.expected);
    }
}

TEST(Geometry, FittingIntoBoxes)
{
    EXPECT_EQ(FitSize(400, 300, 100, 100), (TRect{0, 0, 100, 75}));
    EXPECT_EQ(FitSize(10, 5, 100, 100), (TRect{0, 0, 100, 50})) << "enlarges";
    EXPECT_EQ(FitSize(0, 0, 7, 9), (TRect{0, 0, 7, 7})) << "sizes below 1 count as 1";
    EXPECT_EQ(FitSize(1000, 1, 10, 10), (TRect{0, 0, 10, 1})) << "at least one pixel";
    EXPECT_EQ(FitSizeCentred(400, 300, 100, 100), (TRect{0, 12, 100, 87})) << "12.5 rounds to 12";
    EXPECT_EQ(FitIntoBox(50, 40, {10, 10, 110, 110}), (TRect{35, 40, 85, 80}));
    EXPECT_EQ(FitIntoBox(400, 300, {10, 10, 110, 110}), (TRect{10, 22, 110, 97})) << "shrinks a larger picture";
}

TEST(Geometry, MapRectScalesBetweenFrames)
{
    EXPECT_EQ(MapRect({100, 50, 300, 150}, {0, 0, 400, 200}, {10, 10, 210, 110}), (TRect{60, 35, 160, 85}));
    EXPECT_EQ(MapRect({1, 1, 3, 3}, {0, 0, 4, 4}, {0, 0, 2, 2}), (TRect{0, 0, 2, 2})) << "0.5 and 1.5 round to even";
    EXPECT_EQ(MapRect({5, 5, 9, 9}, {3, 3, 3, 8}, {0, 0, 10, 10}), TRect{}) << "an empty frame maps to (0, 0)";
}

TEST(Geometry, Rectangles)
{
    TRect common;
    EXPECT_TRUE(IntersectRects({0, 0, 10, 10}, {5, 5, 20, 20}, common));
    EXPECT_EQ(common, (TRect{5, 5, 10, 10}));
    EXPECT_FALSE(IntersectRects({0, 0, 10, 10}, {10, 0, 20, 10}, common)) << "touching edges share nothing";
    EXPECT_TRUE(RectContains({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(RectContains({0, 0, 10, 10}, {-1, 0, 5, 5}));
    EXPECT_EQ(NormalizedRect({5, 1}, {2, 7}), (TRect{2, 1, 5, 7}));
    EXPECT_EQ(InflateRect({2, 2, 4, 4}, 1, -1), (TRect{1, 3, 5, 3}));
    EXPECT_EQ(FromQRect(ToQRect({1, 2, 4, 8})), (TRect{1, 2, 4, 8}));
    EXPECT_EQ(ToQRect({1, 2, 4, 8}).right(), 3) << "QRect's right edge is inclusive";
}

TEST(Geometry, Ratios)
{
    EXPECT_EQ(ReduceRatio(1920, 1080), std::make_pair(16, 9));
    EXPECT_EQ(ReduceRatio(7, 7), std::make_pair(1, 1));
    EXPECT_EQ(ReduceRatio(0, 5), std::make_pair(0, 5));
    EXPECT_TRUE(SameRatio(720, 300, 1440, 600));
    EXPECT_FALSE(SameRatio(720, 300, 700, 300));
    TRatioInfo info;
    FillRatioInfo(info, 720, 300);
    EXPECT_EQ(info.ReducedA, 12);
    EXPECT_EQ(info.ReducedB, 5);
}
