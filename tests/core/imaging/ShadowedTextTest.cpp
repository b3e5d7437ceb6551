/*
 * Checks where a watermark and a shadowed text are placed, how large they measure and how strongly
 * they blend. Text is drawn on plain or random pictures, and the result is judged by the pixels
 * that changed or by the darkest byte in an area, so no stored reference pictures are needed. The
 * last test repeats one watermark on several threads and expects identical pixels.
 */
#include "imaging/pixels/ShadowedText.h"
#include "TestPictures.h"
#include "imaging/pixels/ColorOps.h"

#include <QFont>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The size is given in pixels, so it does not depend on the screen resolution. Large bold strokes
// leave glyph pixels that are fully covered, which the blending test needs.
TextFont bigFont(Color color = blackRgb)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    return {font, color};
}

// The smallest byte of a channel inside a rectangle of a 24-bit picture.
int darkest(const QImage &image, const QRect &r, int channel)
{
    int darkest = 255;
    // The rectangle is cut to the picture, so it may reach outside. If nothing remains, the result
    // is 255.
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x)
            darkest = std::min<int>(darkest, image.constScanLine(y)[x * 3 + channel]);
    return darkest;
}

// The bounding box of all differing pixels, null when there are none. Both pictures must have the
// same size.
QRect changedArea(const QImage &before, const QImage &after)
{
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

TEST(ShadowedText, WatermarkPlacement)
{
    // The box is the text plus 8 x 6, and the text starts 4 right of and 3 below its corner. For
    // 100 x 16 in 720 x 300 the centred box starts at (720 - 108) / 2 = 306, so the text is at
    // 310.
    const struct {
        const char *what;
        int corner;
        QPoint text;
    } cases[] = {
        {"bottom right: box 108 x 22 at (612, 278)", 0, {616, 281}},
        {"bottom centre", 1, {310, 281}},
        {"bottom left", 2, {4, 281}},
        {"top right", 3, {616, 3}},
        {"top centre", 4, {310, 3}},
        {"any other corner is top left", 9, {4, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(watermarkTextPos(QSize(720, 300), QSize(100, 16), c.corner), c.text);
    }
    // Rounding down instead would give -30 and move the text one pixel to the left.
    EXPECT_EQ(watermarkTextPos(QSize(50, 50), QSize(101, 16), 1).x(), -29 + 4)
        << "(50 - 109) div 2 truncates toward zero";
}

TEST(ShadowedText, ShadowOffsetsAndTheMarginsTheShadowNeeds)
{
    // Each component is rounded to the nearest pixel: 2 * cos 45 is 1.41 and gives 1, while 4 *
    // cos 45 is 2.83 and gives 3.
    EXPECT_EQ(shadowOffset(45, 2), QPoint(1, 1));
    EXPECT_EQ(shadowOffset(45, 4), QPoint(3, 3));
    EXPECT_EQ(shadowOffset(180, 4), QPoint(-4, 0));
    // The written area is the text block with the margin the shadow needs (its distance or three
    // times its blur, whichever is larger) on every side, moved by the shadow's offset.
    const struct {
        int distance;
        int spread;
        int margin;
    } cases[] = {{-6, 1, 6}, {4, 3, 9}, {2, 0, 2}};
    // A negative distance counts by its size: -6 with spread 1 needs max(6, 3) = 6. With 4 and 3
    // the blur decides, max(4, 9) = 9.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", spread " << c.spread);
        ShadowedTextStyle style;
        style.font = bigFont();
        style.shadowDistance = c.distance;
        style.shadowSpread = c.spread;
        const QStringList lines{QStringLiteral("Ag")};
        const QImage blank = solidPicture(200, 120, 255, 255, 255);
        QImage target = blank;
        const QPoint textPos(40, 30);
        const QRect written = drawShadowedText(target, textPos, lines, style);
        const QPoint shift = shadowOffset(style.shadowAngle, c.distance);
        EXPECT_EQ(written, QRect(textPos, shadowedTextSize(lines, style))
                               .adjusted(-c.margin, -c.margin, c.margin, c.margin)
                               .translated(shift));
        // The glyphs need not fill the reported area, so it only has to contain every changed
        // pixel. A change outside it would be missed by a caller that relies on the returned
        // rectangle.
        const QRect changed = changedArea(blank, target);
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE(written.contains(changed));
    }
}

TEST(ShadowedText, MeasuringLinesAndTheEmptyText)
{
    ShadowedTextStyle style;
    style.font = bigFont();
    const QStringList lines{QStringLiteral("one"), QStringLiteral("two")};
    const int plain = shadowedTextSize(lines, style).height();
    // The style keeps its settings from step to step. Two lines have one gap, so the spacing adds
    // 5 once; the outline then adds 2 more.
    style.lineSpacing = 5;
    EXPECT_EQ(shadowedTextSize(lines, style).height(), plain + 5);
    style.outline = true;
    EXPECT_EQ(shadowedTextSize(lines, style).height(), plain + 7);

    // No line, one empty line and two empty lines all measure as one blank line, with the spacing
    // and outline set above still active.
    for (const QStringList &empty : {QStringList(), QStringList{QString()}, QStringList{QString(), QString()}}) {
        SCOPED_TRACE(empty.size());
        EXPECT_EQ(shadowedTextSize(empty, style), shadowedTextSize({QStringLiteral(" ")}, style))
            << "no character measures as a blank";
        QImage target = solidPicture(50, 50, 255, 255, 255);
        EXPECT_TRUE(drawShadowedText(target, {5, 5}, empty, style).isNull());
        EXPECT_EQ(target, solidPicture(50, 50, 255, 255, 255)) << "an empty text draws nothing";
    }
}

TEST(ShadowedText, ShadowStrengthAndTextOpacityBlendAsSpecified)
{
    // A full-strength shadow far from the text: where the mask is 0 the shadow colour lands at 255/256.
    ShadowedTextStyle shadow;
    // White text on white ground leaves no trace, so the darkest byte found can only come from the
    // shadow.
    shadow.font = bigFont(whiteRgb);
    shadow.shadowOpacity = 100;
    shadow.shadowColor = makeColor(200, 100, 0);
    shadow.shadowDistance = 60;
    // Angle 0 moves the shadow 60 pixels straight to the right, hence the 10 + 60 in the searched
    // area. With spread 0 the letter keeps unblurred pixels at full strength.
    shadow.shadowAngle = 0;
    shadow.shadowSpread = 0;
    const QStringList letter{QStringLiteral("I")};
    QImage ground = solidPicture(200, 100, 255, 255, 255);
    drawShadowedText(ground, {10, 10}, letter, shadow);
    const QRect shadowArea = QRect(QPoint(10 + 60, 10), shadowedTextSize(letter, shadow));
    // Channels are in blue, green, red order, so 2 is red. The divisions drop the remainder: 51000
    // / 256 is 199 and 25500 / 256 is 99.
    EXPECT_EQ(darkest(ground, shadowArea, 2), 200 * 255 / 256);
    EXPECT_EQ(darkest(ground, shadowArea, 1), 100 * 255 / 256);

    // Text at 85 % over white: a solid glyph pixel is (0 * 217 + 255 * 38) div 256 = 37.
    ShadowedTextStyle text;
    text.font = bigFont(blackRgb);
    text.textOpacity = 85;
    // Without a shadow only the glyph can darken the white ground, and any channel will do because
    // the text is black.
    text.shadow = false;
    QImage white = solidPicture(100, 100, 255, 255, 255);
    drawShadowedText(white, {10, 10}, letter, text);
    EXPECT_EQ(darkest(white, QRect(0, 0, 100, 100), 0), 37);
}

TEST(ShadowedText, WatermarkTouchesOnlyItsCornerAndWorksOnWorkerThreads)
{
    const TextFont font = bigFont(whiteRgb);
    const QImage blank = randomPicture(720, 300, 21, 3);
    // Shares its pixels with blank until it is written. Drawing has to detach first, or blank
    // would change as well and no difference would be found.
    QImage marked = blank;
    drawWatermark(marked, QStringLiteral("© zel 2024"), font, makeColor(0x40, 0x40, 0x40), 0);
    const QRect changed = changedArea(blank, marked);
    ASSERT_FALSE(changed.isEmpty());
    // The mark must stay in the right half and the bottom third of the 720 x 300 picture.
    EXPECT_GT(changed.left(), 360);
    EXPECT_GT(changed.top(), 200);
    EXPECT_LE(changed.right(), 719);
    EXPECT_LE(changed.bottom(), 299);

    QImage results[4];
    std::vector<std::thread> workers;
    // Each thread writes only its own array element, which never moves, while blank and font are
    // only read. The results may be looked at only after every join.
    for (QImage &r : results)
        workers.emplace_back([&r, &blank, &font] {
            r = blank.copy();
            drawWatermark(r, QStringLiteral("© zel 2024"), font, makeColor(0x40, 0x40, 0x40), 0);
        });
    for (std::thread &w : workers)
        w.join();
    for (const QImage &r : results)
        EXPECT_EQ(r, marked);
}
