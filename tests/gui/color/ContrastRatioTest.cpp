/*
 * Checks the contrast ratio of two colours and the relative luminance it rests on, which runs from
 * 0 for black to 1 for white. The ratio is (lighter + 0.05) / (darker + 0.05), so black and white
 * give 1.05 / 0.05 = 21, whichever comes first.
 */
#include "color/ContrastRatio.h"

#include <gtest/gtest.h>

TEST(ContrastRatio, KnownPairs)
{
    const struct {
        const char *what;
        QRgb first;
        QRgb second;
        double ratio;
    } cases[] = {
        {"black on white is the largest", qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {"a colour on itself is the smallest", qRgb(0x12, 0x80, 0xC0), qRgb(0x12, 0x80, 0xC0), 1.0},
        {"#777 on white, just under 4.5", qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255), 4.48},
        {"dark grey on navy is hard to read", qRgb(0x33, 0x33, 0x33), qRgb(0, 0, 0x80), 1.27},
        {"pure red on white", qRgb(255, 0, 0), qRgb(255, 255, 255), 4.0},
        {"green weighs most: lime on black", qRgb(0, 255, 0), qRgb(0, 0, 0), 15.3},
        {"blue weighs least: blue on black", qRgb(0, 0, 255), qRgb(0, 0, 0), 2.44},
        {"the linear part of the curve: #0A0A0A on black", qRgb(10, 10, 10), qRgb(0, 0, 0), 1.06},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The expected ratios are rounded: lime on black is (0.7152 + 0.05) / 0.05 = 15.304,
        // listed as 15.3, so the tolerance has to cover the dropped digits.
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(contrastRatio(c.first, c.second), contrastRatio(c.second, c.first)) << "either order";
    }
    EXPECT_LT(contrastRatio(qRgb(0x33, 0x33, 0x33), qRgb(0, 0, 0x80)), 3.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(qRgb(255, 255, 255)), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(qRgba(0, 0, 0, 0)), 0.0) << "opacity is not looked at";
}
