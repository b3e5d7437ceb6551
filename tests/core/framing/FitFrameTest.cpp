/*
 * Tests how a picture of other proportions is placed in a frame: the size it is fitted to, and
 * what fills the bands beside it. The composing tests pass a picture that already has the fitted
 * size, so its pixels can be looked up again in the frame at a known offset. Colour mode is
 * compared exactly, blur mode by which colour prevails.
 */
#include "imaging/pixels/FitFrame.h"

#include "SplitPicture.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

TEST(FitFrame, FittedSizeKeepsProportionsInsideTheFrame)
{
    // The smaller of the two scale factors decides. For 1000 x 1600 in 1200 x 800 they are 1.2 and
    // 0.5, which gives 500 x 800. For the sliver the factor 0.01 would leave a height of 0.1,
    // which is raised to 1.
    const struct {
        const char *what;
        QSize picture, frame, fitted;
    } cases[] = {
        {"a portrait in a landscape frame fills its height", {1000, 1600}, {1200, 800}, {500, 800}},
        {"a wide picture fills the width", {1600, 900}, {1200, 800}, {1200, 675}},
        {"a small picture is enlarged to the frame", {300, 200}, {1200, 800}, {1200, 800}},
        {"a sliver keeps at least one pixel", {10000, 10}, {100, 100}, {100, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitFrame::fittedSize(c.picture, c.frame), c.fitted);
    }
}

TEST(FitFrame, ColorBandsBesideTheUntouchedCentredPicture)
{
    const QImage fitted = randomPicture(51, 80, 7);
    const QImage frame = FitFrame({121, 80}, FitMode::Color, qRgb(0x12, 0x34, 0x56)).compose(fitted);
    ASSERT_EQ(frame.size(), QSize(121, 80));
    EXPECT_EQ(frame.format(), QImage::Format_BGR888);
    // 70 columns remain beside the picture, 35 on either side, so it covers x 35 to 85.
    const int left = (121 - 51) / 2;
    for (int y = 0; y < 80; y += 7) {
        for (int x = 0; x < 121; ++x) {
            const bool inside = x >= left && x < left + 51;
            const QRgb expected = inside ? fitted.pixel(x - left, y) : qRgb(0x12, 0x34, 0x56);
            ASSERT_EQ(frame.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(FitFrame, BlurredBackdropIsADarkCopyOfTheSameSides)
{
    // The green background is a decoy: blur mode must ignore it, and any trace would show up in
    // the green channel.
    const QImage fitted = splitPicture(60, 90, qRgb(230, 0, 0), qRgb(0, 0, 230));
    const QImage frame = FitFrame({180, 90}, FitMode::Blur, qRgb(0, 255, 0)).compose(fitted);
    ASSERT_EQ(frame.size(), QSize(180, 90));
    // The 60 wide picture starts at x 60 in the frame, so frame column 90 is picture column 30.
    EXPECT_EQ(frame.pixel(90, 45), fitted.pixel(30, 45)) << "the picture itself is not blurred";
    const QRgb leftBand = frame.pixel(5, 45);
    const QRgb rightBand = frame.pixel(174, 45);
    EXPECT_GT(qRed(leftBand), qBlue(leftBand)) << "the left band continues the picture's left side";
    EXPECT_GT(qBlue(rightBand), qRed(rightBand));
    for (const QRgb band : {leftBand, rightBand}) {
        EXPECT_EQ(qGreen(band), 0) << "no background colour in blur mode";
        // The bound is 138, that is 60 percent of the brightest channel value in the picture.
        EXPECT_LE(std::max(qRed(band), qBlue(band)), 230 * 60 / 100) << "darkened";
    }
}
