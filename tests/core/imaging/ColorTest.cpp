#include "imaging/ColorOps.h"

#include <gtest/gtest.h>

TEST(Colors, ChannelOperations)
{
    const TColor red = MakeColor(255, 0, 0);
    EXPECT_EQ(red, 0xFF);
    EXPECT_EQ(SplitColor(0x123456).B, 0x12);
    EXPECT_EQ(InvertColor(0x7F123456), 0x00EDCBA9) << "byte 3 cleared";
    EXPECT_EQ(SwapRedBlue(0x7F123456), 0x00563412);
    const struct {
        const char *what;
        TColor got;
        TColor expected;
    } cases[] = {
        {"MixWithWhite of black with 128 is ceil(32640 / 256) = 128", MixWithWhite(clBlack, 128), 0x808080},
        {"MixWithWhite of white stays white", MixWithWhite(clWhite, 77), clWhite},
        {"ShadeColor +255 lightens black to 245", ShadeColor(clBlack, 255), 0xF5F5F5},
        {"ShadeColor -255 gives black", ShadeColor(0x123456, -255), clBlack},
        {"ShadeColor 0 keeps every byte", ShadeColor(0x7F123456, 0), 0x7F123456},
        {"ShadeColor -128 of 255: 127 * 255 / 255", ShadeColor(0xFF, -128), 0x7F},
        {"ScaleColor 70 % of 5 is 3.5, rounded to even 4", ScaleColor(MakeColor(5, 10, 200), 70), MakeColor(4, 7, 140)},
        {"ScaleColor 100 % keeps the colour", ScaleColor(0x123456, 100), 0x123456},
        {"ScaleColor of black at 70 % is grey 76 (76.5 to even)", ScaleColor(clBlack, 70), 0x4C4C4C},
        {"ScaleColor of black at 40 % is grey 153", ScaleColor(clBlack, 40), 0x999999},
        {"ScaleColor of black at 100 % stays black", ScaleColor(clBlack, 100), clBlack},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Colors, HexTexts)
{
    EXPECT_EQ(ColorToHex(MakeColor(255, 0, 0)), QStringLiteral("FF0000"));
    EXPECT_EQ(ColorToHex(MakeColor(1, 0xAB, 0x0C)), QStringLiteral("01AB0C"));
    EXPECT_EQ(ColorAlphaToHex(MakeColor(1, 2, 3), 100), QStringLiteral("01020364"));
    EXPECT_EQ(HexToColor(QStringLiteral("FF0000")), MakeColor(255, 0, 0));
    EXPECT_EQ(HexToColor(QStringLiteral("ff8001")), MakeColor(255, 128, 1)) << "lower case";
    EXPECT_EQ(HexToColor(QStringLiteral("FF000")), clWhite) << "shorter than 6";
    EXPECT_EQ(HexToColor(QStringLiteral("1G2zA0")), MakeColor(1, 2, 0xA0)) << "leading valid digits of a pair";
    int alpha = 0;
    EXPECT_EQ(HexToColorAlpha(QStringLiteral("FF000"), alpha), clBlack);
    EXPECT_EQ(alpha, 100);
    EXPECT_EQ(HexToColorAlpha(QStringLiteral("00FF0032"), alpha), MakeColor(0, 255, 0));
    EXPECT_EQ(alpha, 50);
    EXPECT_EQ(HexToColorAlpha(QStringLiteral("00FF003"), alpha), MakeColor(0, 255, 0));
    EXPECT_EQ(alpha, 100) << "alpha needs more than 7 characters";
}
