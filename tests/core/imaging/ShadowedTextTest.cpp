#include "imaging/pixels/ShadowedText.h"
#include "TestPictures.h"
#include "imaging/pixels/ColorOps.h"

#include <QFont>
#include <gtest/gtest.h>
#include <thread>

namespace {

TextFont bigFont(Color colour = kBlack)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    return {font, colour};
}

// The smallest byte of a channel inside a rectangle of a 24-bit picture.
int darkest(const QImage &image, const QRect &r, int channel)
{
    int darkest = 255;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x)
            darkest = std::min<int>(darkest, image.constScanLine(y)[x * 3 + channel]);
    return darkest;
}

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
    EXPECT_EQ(watermarkTextPos(QSize(50, 50), QSize(101, 16), 1).x(), -29 + 4)
        << "(50 - 109) div 2 truncates toward zero";
}

TEST(ShadowedText, ShadowOffsetsAndMaskMargins)
{
    EXPECT_EQ(shadowOffset(45, 2), QPoint(1, 1));
    EXPECT_EQ(shadowOffset(45, 4), QPoint(3, 3));
    EXPECT_EQ(shadowOffset(180, 4), QPoint(-4, 0));
    const struct {
        int distance;
        int spread;
        int margin;
    } cases[] = {{-6, 1, 6}, {4, 3, 9}, {2, 0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", spread " << c.spread);
        ShadowedText kage;
        kage.font = bigFont();
        kage.shadowDistance = c.distance;
        kage.shadowSpread = quint8(c.spread);
        kage.setText(QStringLiteral("Ag"));
        kage.prepare();
        ASSERT_TRUE(kage.isReady());
        const Rect text = kage.textBlockRect();
        EXPECT_EQ(kage.shadowMask.w, rectWidth(text) + 2 * c.margin);
        EXPECT_EQ(kage.shadowMask.h, rectHeight(text) + 2 * c.margin);
        EXPECT_EQ(kage.shadowBodyRect, offsetRect(text, c.margin, c.margin));
        EXPECT_EQ(kage.shadowMask.bmp.depth(), 8);
    }
}

TEST(ShadowedText, MeasuringLinesAndTheEmptyText)
{
    ShadowedText kage;
    kage.font = bigFont();
    kage.setLines({QStringLiteral("one"), QStringLiteral("two")});
    const int plain = rectHeight(kage.textBlockRect());
    kage.lineSpacing = 5;
    EXPECT_EQ(rectHeight(kage.textBlockRect()), plain + 5);
    kage.edgeEnabled = true;
    EXPECT_EQ(rectHeight(kage.textBlockRect()), plain + 7);

    kage.setText(QString());
    EXPECT_TRUE(kage.isPending());
    QImage target = solidPicture(50, 50, 255, 255, 255);
    kage.releaseShadowMask();
    kage.draw(target, {5, 5});
    EXPECT_EQ(target, solidPicture(50, 50, 255, 255, 255)) << "an empty text draws nothing";
    EXPECT_FALSE(kage.isReady());
}

TEST(ShadowedText, ShadowStrengthAndTextOpacityBlendAsSpecified)
{
    // A full-strength shadow far from the text: where the mask is 0 the shadow colour lands at 255/256.
    ShadowedText shadow;
    shadow.font = bigFont(kWhite);
    shadow.shadowOpacity = 100;
    shadow.shadowColor = makeColor(200, 100, 0);
    shadow.shadowDistance = 60;
    shadow.shadowAngle = 0;
    shadow.shadowSpread = 0;
    shadow.setText(QStringLiteral("I"));
    QImage ground = solidPicture(200, 100, 255, 255, 255);
    shadow.draw(ground, {10, 10});
    const QRect shadowArea = toQRect(offsetRect(shadow.textBlockRect(), 10 + 60, 10));
    EXPECT_EQ(darkest(ground, shadowArea, 2), 200 * 255 / 256);
    EXPECT_EQ(darkest(ground, shadowArea, 1), 100 * 255 / 256);

    // Text at 85 % over white: a solid glyph pixel is (0 * 217 + 255 * 38) div 256 = 37.
    ShadowedText text;
    text.font = bigFont(kBlack);
    text.textOpacity = 85;
    text.shadowEnabled = false;
    text.setText(QStringLiteral("I"));
    QImage white = solidPicture(100, 100, 255, 255, 255);
    text.draw(white, {10, 10});
    EXPECT_EQ(darkest(white, QRect(0, 0, 100, 100), 0), 37);
}

TEST(ShadowedText, WatermarkTouchesOnlyItsCornerAndWorksOnWorkerThreads)
{
    const TextFont font = bigFont(kWhite);
    const QImage blank = randomPicture(720, 300, 21, 3);
    QImage marked = blank;
    drawWatermark(marked, QStringLiteral("© zel 2024"), font, makeColor(0x40, 0x40, 0x40), 0);
    const QRect changed = changedArea(blank, marked);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GT(changed.left(), 360);
    EXPECT_GT(changed.top(), 200);
    EXPECT_LE(changed.right(), 719);
    EXPECT_LE(changed.bottom(), 299);

    QImage results[4];
    std::vector<std::thread> workers;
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
