/*
 * Checks how colour values become text and how typed text becomes colour values. Hue has 768 steps
 * and the other components have 256 levels, so degrees and percent pass through rounding, and the
 * tests pin down that what was typed is what comes back. Hue, saturation and brightness use
 * degrees and percent even in the hexadecimal kind, which changes the channels. The parsers return
 * an empty optional for text they refuse.
 */
#include "color/ColorTexts.h"

#include <gtest/gtest.h>

TEST(ColorTexts, TypedDegreesAndPercentShowAsTyped)
{
    // A degree is 768 / 360, about 2.13 hue steps, so neighbouring degrees never share a step and
    // each one survives the trip. The reverse does not hold, because several steps show the same
    // degree.
    for (int degrees = 0; degrees < 360; ++degrees)
        ASSERT_EQ(hueToDegrees(degreesToHue(degrees)), degrees);
    for (int percent = 0; percent <= 100; ++percent)
        ASSERT_EQ(levelToPercent(percentToLevel(percent)), percent);
    EXPECT_EQ(degreesToHue(180), 384) << "180 degrees is cyan exactly";
    EXPECT_EQ(percentToLevel(50), 128) << "127.5 rounds to even";
    EXPECT_EQ(degreesToHue(360), 0);
    // 767 * 360 / 768 is 359.53, which rounds to 360 and is shown as 0.
    EXPECT_EQ(hueToDegrees(767), 0) << "the last step is nearer 360 than 359";
}

TEST(ColorTexts, ComponentTexts)
{
    using C = ColorComponent;
    using K = ChannelTextKind;
    EXPECT_EQ(componentText(C::Hue, 384, K::Hex), QStringLiteral("180"));
    EXPECT_EQ(componentText(C::Brightness, 255, K::Hex), QStringLiteral("100"));
    EXPECT_EQ(componentText(C::Red, 200, K::Decimal), QStringLiteral("200"));
    EXPECT_EQ(componentText(C::Red, 10, K::Hex), QStringLiteral("0a"));
    EXPECT_EQ(componentText(C::Blue, 200, K::SharpHex), QStringLiteral("#c8"));

    const struct {
        const char *what;
        C component;
        K kind;
        const char *text;
        int expected; // -1: not accepted
    } cases[] = {
        {"degrees", C::Hue, K::Decimal, "180", 384},
        {"360 degrees is hue 0", C::Hue, K::Decimal, "360", 0},
        {"more than 360 degrees", C::Hue, K::Decimal, "361", -1},
        {"percent with blanks around", C::Saturation, K::Hex, " 50 ", 128},
        {"more than 100 %", C::Brightness, K::Decimal, "101", -1},
        {"decimal channel", C::Green, K::Decimal, "255", 255},
        {"decimal channel too large", C::Green, K::Decimal, "256", -1},
        {"hex digits in the decimal kind", C::Green, K::Decimal, "c8", -1},
        {"hex channel", C::Red, K::Hex, "C8", 200},
        {"hex channel with #", C::Red, K::Hex, "#c8", 200},
        {"# in the sharp kind is optional", C::Red, K::SharpHex, "7", 7},
        {"three hex digits", C::Red, K::SharpHex, "#100", -1},
        {"# alone", C::Red, K::SharpHex, "#", -1},
        {"empty", C::Red, K::Decimal, "", -1},
        {"a sign", C::Red, K::Decimal, "-1", -1},
        {"a sign on degrees", C::Hue, K::Decimal, "+9", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int> value = parseComponentText(c.component, QString::fromLatin1(c.text), c.kind);
        // -1 is no value of any component, so a refusal cannot pass for an accepted 0.
        EXPECT_EQ(value.value_or(-1), c.expected);
    }
}

TEST(ColorTexts, HexEntry)
{
    const struct {
        const char *text;
        long long expected; // -1: not accepted
    } cases[] = {
        {"#0000FF", 0x0000FF}, {"0000ff", 0x0000FF}, {"#", 0x000000},
        {"#ff", 0x0000FF},     {"12", 0x000012},     {"", -1},
        {"#0000FF0", -1},      {"#00000FF00", -1},   {"1234567", -1},
        {"#12345G", -1},       {"##12", -1},         {" #123", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QRgb> rgb = parseHexEntry(QString::fromLatin1(c.text));
        // The wide type keeps -1 apart from every colour. The mask drops the alpha byte, which is
        // checked on its own below.
        EXPECT_EQ(rgb ? static_cast<long long>(*rgb & 0xFFFFFF) : -1, c.expected);
        if (rgb)
            EXPECT_EQ(qAlpha(*rgb), 255);
    }
    for (QRgb rgb : {qRgb(0, 0, 0), qRgb(0x12, 0xAB, 0xEF), qRgb(255, 255, 255), qRgb(1, 2, 3)}) {
        // An empty optional equals no colour, so a refused text fails here just as a wrong colour
        // does.
        EXPECT_EQ(parseHexEntry(hexEntryText(rgb)), rgb);
        EXPECT_EQ(parseRgbHex(rgbHex(rgb)), rgb);
    }
    EXPECT_EQ(hexEntryText(qRgb(0x12, 0xAB, 0xEF)), QStringLiteral("#12ABEF"));
    // Unlike the entry parser, which reads "12" as 0x000012, this one wants exactly six hex
    // digits.
    EXPECT_FALSE(parseRgbHex(u"12345"));
    EXPECT_FALSE(parseRgbHex(u"1234567"));
    EXPECT_FALSE(parseRgbHex(u"12 456"));
}
