/*
 * Checks the integer HSB model and the picker colour built on it. Hue runs round a circle of 768
 * steps, 128 for each sixth, with saturation and brightness from 0 to 255; conversions to RGB and
 * back are compared with known colours, round the whole circle and over a sample of the RGB cube.
 * The last test covers PickerColor, which holds HSB beside RGB because RGB alone cannot tell the
 * hue of a grey or of black.
 */
#include "color/HsbColor.h"
#include "color/ColorTexts.h"
#include "color/PickerColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(HsbColor, KnownColorsBothWays)
{
    const struct {
        const char *what;
        HsbColor hsb;
        const char *rgb;
    } cases[] = {
        {"hue 0 is red", {0, 255, 255}, "FF0000"},
        {"hue 64 is orange, half way to yellow", {64, 255, 255}, "FF8000"},
        {"hue 128 is exactly yellow", {128, 255, 255}, "FFFF00"},
        {"hue 256 is green", {256, 255, 255}, "00FF00"},
        {"hue 384 is exactly cyan", {384, 255, 255}, "00FFFF"},
        {"hue 512 is blue", {512, 255, 255}, "0000FF"},
        {"hue 640 is exactly magenta", {640, 255, 255}, "FF00FF"},
        {"no saturation at brightness 128 is grey 128", {0, 0, 128}, "808080"},
        {"white", {0, 0, 255}, "FFFFFF"},
        {"black has brightness 0 (a brightness of 1 would come back as 010000)", {0, 0, 0}, "000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rgbHex(c.hsb.toRgb()), QLatin1String(c.rgb));
        // Greys and black have no hue or saturation of their own, so the way back gives 0 for
        // both; the table lists them in that form.
        EXPECT_EQ(HsbColor::fromRgb(*parseRgbHex(QString::fromLatin1(c.rgb))), c.hsb);
    }
    // 1024 - 768 is 256, the hue of green.
    EXPECT_EQ(rgbHex(HsbColor{768 + 256, 255, 255}.toRgb()), QStringLiteral("00FF00")) << "hue wraps at 768";
}

TEST(HsbColor, HueCircleHasNoSeams)
{
    // Round the circle at full saturation and brightness, one step never moves a channel by more
    // than two levels (255 levels over 128 steps), and every hue comes back from its colour.
    QRgb previous = HsbColor{HsbColor::hueSteps - 1, 255, 255}.toRgb();
    for (int hue = 0; hue < HsbColor::hueSteps; ++hue) {
        SCOPED_TRACE(hue);
        const QRgb rgb = HsbColor{hue, 255, 255}.toRgb();
        EXPECT_LE(std::abs(qRed(rgb) - qRed(previous)) + std::abs(qGreen(rgb) - qGreen(previous))
                      + std::abs(qBlue(rgb) - qBlue(previous)),
                  2);
        EXPECT_EQ(HsbColor::fromRgb(rgb).hue, hue);
        previous = rgb;
    }
}

TEST(HsbColor, RgbRoundTripStaysWithinOneLevel)
{
    // 768 hue steps cannot hold every middle channel of a bright saturated colour, so the middle
    // channel may move by one; the largest and smallest channels come back exactly.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                // The strides 5, 3 and 7 keep the loop to about 165,000 colours while mixing the
                // channels in many proportions; red and green still reach 255.
                const QRgb back = HsbColor::fromRgb(qRgb(r, g, b)).toRgb();
                const int channels[3] = {r, g, b};
                const int got[3] = {qRed(back), qGreen(back), qBlue(back)};
                const int mx = std::max({r, g, b});
                const int mn = std::min({r, g, b});
                for (int i = 0; i < 3; ++i) {
                    ASSERT_LE(std::abs(got[i] - channels[i]), 1) << r << "," << g << "," << b;
                    // In a grey every channel is both the largest and the smallest, so greys must
                    // come back exactly.
                    if (channels[i] == mx || channels[i] == mn)
                        ASSERT_EQ(got[i], channels[i]) << r << "," << g << "," << b;
                }
            }
}

TEST(PickerColor, KeepsTheHsbComponentsTheUserSet)
{
    PickerColor color = PickerColor::fromHsb({200, 180, 90});
    // Either of these two edits alone would lose the hue if HSB were derived again from the
    // resulting RGB value.
    color.setComponent(ColorComponent::Saturation, 0);
    color.setComponent(ColorComponent::Brightness, 0);
    EXPECT_EQ(color.rgb(), qRgb(0, 0, 0));
    color.setComponent(ColorComponent::Saturation, 180);
    color.setComponent(ColorComponent::Brightness, 90);
    EXPECT_EQ(color.hsb(), (HsbColor{200, 180, 90})) << "the hue survives a detour through black";

    color.setComponent(ColorComponent::Red, 255);
    EXPECT_EQ(qRed(color.rgb()), 255);
    // Unlike an HSB edit, a channel edit replaces all three HSB components, since the old ones no
    // longer describe the colour.
    EXPECT_EQ(color.hsb(), HsbColor::fromRgb(color.rgb())) << "a channel edit derives the HSB value";
    color.setComponent(ColorComponent::Hue, -1);
    // -1 wraps to 767, whereas the channel value 300 below stops at 255: only hue is a circle.
    EXPECT_EQ(color.component(ColorComponent::Hue), HsbColor::hueSteps - 1) << "hue wraps";
    color.setComponent(ColorComponent::Green, 300);
    EXPECT_EQ(color.component(ColorComponent::Green), 255) << "channels are clamped";
}
