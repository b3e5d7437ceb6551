/*
 * Pins the arithmetic and the hex texts of packed colours with exact values, since rounding and
 * the handling of short or invalid text are easily changed by accident. Red sits in the lowest
 * byte and blue in the third, while hex texts begin with red.
 */
#include "imaging/pixels/ColorOps.h"

#include <gtest/gtest.h>

TEST(Colors, ChannelOperations)
{
    const Color red = makeColor(255, 0, 0);
    EXPECT_EQ(red, 0xFF);
    EXPECT_EQ(splitColor(0x123456).b, 0x12);
    // Each channel is taken from FF: 12 becomes ED, 34 becomes CB and 56 becomes A9.
    EXPECT_EQ(invertColor(0x7F123456), 0x00EDCBA9) << "byte 3 cleared";
    EXPECT_EQ(swapRedBlue(0x7F123456), 0x00563412);
    // Scaling black by a factor would leave it black, so it turns grey by the missing share
    // instead: at 40 percent, 255 * 60 / 100 = 153.
    const struct {
        const char *what;
        Color got;
        Color expected;
    } cases[] = {
        {"MixWithWhite of black with 128 is ceil(32640 / 256) = 128", mixWithWhite(blackRgb, 128), 0x808080},
        {"MixWithWhite of white stays white", mixWithWhite(whiteRgb, 77), whiteRgb},
        {"ShadeColor +255 lightens black to 245", shadeColor(blackRgb, 255), 0xF5F5F5},
        {"ShadeColor -255 gives black", shadeColor(0x123456, -255), blackRgb},
        {"ShadeColor 0 keeps every byte", shadeColor(0x7F123456, 0), 0x7F123456},
        {"ShadeColor -128 of 255: 127 * 255 / 255", shadeColor(0xFF, -128), 0x7F},
        {"ScaleColor 70 % of 5 is 3.5, rounded to even 4", scaleColor(makeColor(5, 10, 200), 70), makeColor(4, 7, 140)},
        {"ScaleColor 100 % keeps the colour", scaleColor(0x123456, 100), 0x123456},
        {"ScaleColor of black at 70 % is grey 76 (76.5 to even)", scaleColor(blackRgb, 70), 0x4C4C4C},
        {"ScaleColor of black at 40 % is grey 153", scaleColor(blackRgb, 40), 0x999999},
        {"ScaleColor of black at 100 % stays black", scaleColor(blackRgb, 100), blackRgb},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Colors, HexTexts)
{
    EXPECT_EQ(colorToHex(makeColor(255, 0, 0)), QStringLiteral("FF0000"));
    EXPECT_EQ(colorToHex(makeColor(1, 0xAB, 0x0C)), QStringLiteral("01AB0C"));
    // The opacity is a percentage written in hex, so 100 becomes 64, not FF.
    EXPECT_EQ(colorAlphaToHex(makeColor(1, 2, 3), 100), QStringLiteral("01020364"));
    EXPECT_EQ(hexToColor(QStringLiteral("FF0000")), makeColor(255, 0, 0));
    EXPECT_EQ(hexToColor(QStringLiteral("ff8001")), makeColor(255, 128, 1)) << "lower case";
    EXPECT_EQ(hexToColor(QStringLiteral("FF000")), whiteRgb) << "shorter than 6";
    EXPECT_EQ(hexToColor(QStringLiteral("1G2zA0")), makeColor(1, 2, 0xA0)) << "leading valid digits of a pair";
    int alpha = 0;
    // Text that is too short gives black with full opacity here, whereas hexToColor gives white.
    EXPECT_EQ(hexToColorAlpha(QStringLiteral("FF000"), alpha), blackRgb);
    EXPECT_EQ(alpha, 100);
    EXPECT_EQ(hexToColorAlpha(QStringLiteral("00FF0032"), alpha), makeColor(0, 255, 0));
    EXPECT_EQ(alpha, 50);
    EXPECT_EQ(hexToColorAlpha(QStringLiteral("00FF003"), alpha), makeColor(0, 255, 0));
    EXPECT_EQ(alpha, 100) << "alpha needs more than 7 characters";
}
