/*
 * Checks the pixel effects on small pictures of one colour or one bright point, where the expected
 * bytes can be computed by hand. The kernel weights come first, then the blur built on them, then
 * shadows, and finally the colour blends and the alpha swatch. Pictures are filled in the order
 * blue, green, red, while qRgb takes red first.
 */
#include "imaging/pixels/Effects.h"
#include "TestPictures.h"
#include "imaging/pixels/ColorOps.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

TEST(Effects, GaussianKernels)
{
    // The weights run from the centre outwards, 64 * exp(-d * d / 2) rounded: 38.8 gives 39, 8.7
    // gives 9 and 0.7 gives 1.
    EXPECT_EQ(gaussianKernel(1), (std::vector<int>{64, 39, 9, 1})) << "sigma 1: radius 3";
    EXPECT_EQ(gaussianKernel(0.5).size(), 3u) << "radius round(1.5) = 2";
    EXPECT_EQ(gaussianKernel(0), (std::vector<int>{64})) << "no blur instead of a division by zero";
}

TEST(Effects, BlurKeepsConstantsAndSpreadsAPointSymmetrically)
{
    QImage flat = solidPicture(9, 7, 10, 20, 30);
    gaussianBlur(flat, 2);
    EXPECT_EQ(flat, solidPicture(9, 7, 10, 20, 30)) << "renormalised at the edges";

    QImage point = solidPicture(11, 11, 0, 0, 0);
    // Three bytes a pixel, so this sets the first channel of the pixel at (5, 5) and leaves the
    // other two at zero.
    point.scanLine(5)[5 * 3] = 255;
    int calls = 0;
    gaussianBlur(point, 1, [&](int position, int maximum) {
        ++calls;
        EXPECT_LE(position, maximum);
    });
    EXPECT_GT(calls, 0);
    // Weights 1+9+39+64+39+9+1 = 162: one pass gives 255 * 64 / 162 = 100 at the centre, the second 100 * 64 / 162
    // = 39.
    EXPECT_EQ(point.scanLine(5)[5 * 3], 39);
    EXPECT_EQ(point.scanLine(5)[4 * 3], point.scanLine(4)[5 * 3]);
    EXPECT_EQ(point.scanLine(5)[4 * 3], point.scanLine(5)[6 * 3]);
    // Column 9 is 4 away from the point and the radius for sigma 1 is 3.
    EXPECT_EQ(point.scanLine(5)[9 * 3], 0) << "beyond the radius";
}

TEST(Effects, ShadowsHaveTheirSizesAndShapes)
{
    const QImage shadow = shadowBitmap(20, 10, 5, blackRgb, 1.5);
    // The border of 5 is added on both sides: 20 + 10 by 10 + 10.
    ASSERT_EQ(shadow.size(), QSize(30, 20));
    EXPECT_EQ(shadow.pixel(15, 10), qRgb(0, 0, 0)) << "the middle of the shape";
    EXPECT_EQ(shadow.pixel(0, 0), qRgb(255, 255, 255)) << "the far corner";

    const QImage canvas = solidPicture(100, 100, 200, 200, 200);
    const QImage drop =
        dropShadowBitmap(20, 10, makeColor(255, 0, 0), blackRgb, 1.5, 5, {10, 10}, canvas, makeColor(0, 0, 0), {2, 2});
    ASSERT_EQ(drop.size(), QSize(30, 20));
    EXPECT_EQ(drop.pixel(10, 10), qRgb(255, 0, 0)) << "the shape";
    EXPECT_EQ(drop.pixel(0, 0), qRgb(200, 200, 200)) << "the canvas where there is no shadow";
    EXPECT_LT(qRed(drop.pixel(26, 16)), 200) << "shadow below right of the shape";
}

TEST(Effects, ColorBlends)
{
    // The 64 above 256 is the weight of the colour out of 256, and the picture keeps 192. Green
    // becomes (100 * 192 + 255 * 64) / 256 = 138.
    QImage image = solidPicture(2, 2, 0, 100, 255);
    blendWithColor(image, 256 + 64, makeColor(255, 255, 255));
    // (channel * 192 + 255 * 64) div 256
    EXPECT_EQ(image.pixel(1, 1), qRgb((255 * 192 + 255 * 64) / 256, (100 * 192 + 255 * 64) / 256, 255 * 64 / 256));

    // Moves a channel towards 255 by 70 / 255 of the distance left: green gains 70 * 155 / 255 =
    // 42, and red is already at 255.
    const QImage light = lightenBitmap(solidPicture(1, 1, 0, 100, 255), 70);
    EXPECT_EQ(light.pixel(0, 0), qRgb(255, 100 + 70 * 155 / 255, 70));

    QImage clear = solidPicture(20, 20, 0, 0, 0);
    QImage opaque = clear;
    {
        // The block ends both painters before the pixels are read.
        QPainter p(&clear);
        drawAlphaSwatch(p, QRect(5, 5, 10, 10), makeColor(255, 0, 0), 0);
        QPainter q(&opaque);
        drawAlphaSwatch(q, QRect(5, 5, 10, 10), makeColor(255, 0, 0), 100);
    }
    EXPECT_EQ(clear.pixel(5, 5), qRgb(0, 0, 0)) << "black outline";
    EXPECT_EQ(clear.pixel(4, 4), qRgb(0, 0, 0)) << "nothing outside";
    QSet<QRgb> inside;
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) {
            // The loops leave out the outermost ring of the 10 x 10 swatch, which is the outline.
            inside.insert(clear.pixel(x, y));
            EXPECT_GE(qRed(opaque.pixel(x, y)), 254) << "at 100 % only the colour shows";
            EXPECT_EQ(opaque.pixel(x, y) & 0xFFFF, 0u);
        }
    EXPECT_EQ(inside, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(128, 128, 128)})) << "grey hatch on white";
}
