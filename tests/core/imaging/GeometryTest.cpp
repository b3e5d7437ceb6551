/*
 * Checks the integer geometry used to crop, fit and map pictures, with results worked out by hand.
 * The cases fix the rounding, where halves go to the even number, and the treatment of empty or
 * tiny sizes. A Rect is given as left, top, right, bottom with the right and bottom edges outside
 * it, so its width is right minus left.
 */
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Ratio.h"

#include <gtest/gtest.h>

TEST(Geometry, largestAspectSize)
{
    // One side is kept whole and the other follows from the proportion: 4000 x 300 / 720 = 1666.67
    // gives 1667, while the tall 1:3 target keeps the height 300 and narrows the width to 100.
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
        EXPECT_EQ(largestAspectSize(c.w, c.h, c.aw, c.ah), c.expected);
    }
}

TEST(Geometry, FittingIntoBoxes)
{
    // Both sides scale by the smaller factor, here 100 / 400, so 300 becomes 75.
    EXPECT_EQ(fitSize(400, 300, 100, 100), (Rect{0, 0, 100, 75}));
    EXPECT_EQ(fitSize(10, 5, 100, 100), (Rect{0, 0, 100, 50})) << "enlarges";
    EXPECT_EQ(fitSize(0, 0, 7, 9), (Rect{0, 0, 7, 7})) << "sizes below 1 count as 1";
    EXPECT_EQ(fitSize(1000, 1, 10, 10), (Rect{0, 0, 10, 1})) << "at least one pixel";
    EXPECT_EQ(fitSizeCentred(400, 300, 100, 100), (Rect{0, 12, 100, 87})) << "12.5 rounds to 12";
    // A picture that fits is centred without being enlarged: the left edge is 10 + (100 - 50) / 2
    // = 35 and the top is 10 + (100 - 40) / 2 = 40.
    EXPECT_EQ(fitIntoBox(50, 40, {10, 10, 110, 110}), (Rect{35, 40, 85, 80}));
    EXPECT_EQ(fitIntoBox(400, 300, {10, 10, 110, 110}), (Rect{10, 22, 110, 97})) << "shrinks a larger picture";
}

TEST(Geometry, MapRectScalesBetweenFrames)
{
    // The frame shrinks by half and moves by 10, so the left edge 100 becomes 50 + 10 = 60 and the
    // right edge 300 becomes 160.
    EXPECT_EQ(mapRect({100, 50, 300, 150}, {0, 0, 400, 200}, {10, 10, 210, 110}), (Rect{60, 35, 160, 85}));
    EXPECT_EQ(mapRect({1, 1, 3, 3}, {0, 0, 4, 4}, {0, 0, 2, 2}), (Rect{0, 0, 2, 2})) << "0.5 and 1.5 round to even";
    EXPECT_EQ(mapRect({5, 5, 9, 9}, {3, 3, 3, 8}, {0, 0, 10, 10}), Rect{}) << "an empty frame maps to (0, 0)";
}

TEST(Geometry, Rectangles)
{
    Rect common;
    EXPECT_TRUE(intersectRects({0, 0, 10, 10}, {5, 5, 20, 20}, common));
    EXPECT_EQ(common, (Rect{5, 5, 10, 10}));
    EXPECT_FALSE(intersectRects({0, 0, 10, 10}, {10, 0, 20, 10}, common)) << "touching edges share nothing";
    EXPECT_TRUE(rectContains({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(rectContains({0, 0, 10, 10}, {-1, 0, 5, 5}));
    EXPECT_EQ(normalizedRect({5, 1}, {2, 7}), (Rect{2, 1, 5, 7}));
    EXPECT_EQ(inflateRect({2, 2, 4, 4}, 1, -1), (Rect{1, 3, 5, 3}));
    EXPECT_EQ(fromQRect(toQRect({1, 2, 4, 8})), (Rect{1, 2, 4, 8}));
    EXPECT_EQ(toQRect({1, 2, 4, 8}).right(), 3) << "QRect's right edge is inclusive";
}

TEST(Geometry, Ratios)
{
    EXPECT_EQ(reduceRatio(1920, 1080), std::make_pair(16, 9));
    EXPECT_EQ(reduceRatio(7, 7), std::make_pair(1, 1));
    // A zero side leaves the pair as it is; dividing by the common divisor 5 would give 0:1.
    EXPECT_EQ(reduceRatio(0, 5), std::make_pair(0, 5));
    EXPECT_TRUE(sameRatio(720, 300, 1440, 600));
    EXPECT_FALSE(sameRatio(720, 300, 700, 300));
    RatioInfo info;
    // The common divisor of 720 and 300 is 60, which leaves 12:5.
    fillRatioInfo(info, 720, 300);
    EXPECT_EQ(info.reducedA, 12);
    EXPECT_EQ(info.reducedB, 5);
}
