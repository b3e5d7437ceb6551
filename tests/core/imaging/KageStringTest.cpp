/*
 * Checks text drawn with a shadow: where a watermark goes, how large the shadow mask is, how lines
 * are measured and how colours blend. A TKageString gets its font and settings first, then its
 * text, and Prep or Draw does the work. The drawing tests read pixels back from 24-bit pictures,
 * looking at the darkest byte or the area that changed, because exact glyph shapes depend on the
 * installed font.
 */
#include "TestPictures.h"
#include "imaging/ColorOps.h"
#include "imaging/KageString.h"

#include <QFont>
#include <gtest/gtest.h>
#include <thread>

namespace {

TextFont BigFont(TColor colour = clBlack)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    return {font, colour};
}

// The smallest byte of a channel inside a rectangle of a 24-bit picture.
int Darkest(const QImage &image, const QRect &r, int channel)
{
    // The rectangle is clipped to the picture, so one that lies wholly outside gives 255. Channel
    // 2 is red and channel 0 blue, as the bytes are stored in BGR order.
    int darkest = 255;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x)
            darkest = std::min<int>(darkest, image.constScanLine(y)[x * 3 + channel]);
    return darkest;
}

QRect ChangedArea(const QImage &before, const QImage &after)
{
    // Starts as a null rectangle, which a union ignores, so equal pictures give an empty result.
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

TEST(KageString, WatermarkPlacement)
{
    // The box is the text plus 4 pixels left and right and 3 above and below. For the bottom
    // centre its left edge is (720 - 108) / 2 = 306, which puts the text at 310.
    const struct {
        const char *what;
        int corner;
        QPoint text;
    } cases[] = {
        {"bottom right: box 108 x 22 at (612, 278)", 0, {616, 281}}, {"bottom centre", 1, {310, 281}},
        {"bottom left", 2, {4, 281}},  {"top right", 3, {616, 3}},  {"top centre", 4, {310, 3}},
        {"any other corner is top left", 9, {4, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WatermarkTextPos(QSize(720, 300), QSize(100, 16), c.corner), c.text);
    }
    EXPECT_EQ(WatermarkTextPos(QSize(50, 50), QSize(101, 16), 1).x(), -29 + 4) << "(50 - 109) div 2 truncates toward zero";
}

TEST(KageString, ShadowOffsetsAndMaskMargins)
{
    // Each component is rounded: 2 x cos 45° = 1.41 gives 1 and 4 x cos 45° = 2.83 gives 3.
    EXPECT_EQ(ShadowOffset(45, 2), QPoint(1, 1));
    EXPECT_EQ(ShadowOffset(45, 4), QPoint(3, 3));
    EXPECT_EQ(ShadowOffset(180, 4), QPoint(-4, 0));
    // The margin is added on all four sides, so distance 4 with spread 3 widens the mask by 18. A
    // negative distance still gives a positive margin.
    const struct {
        int distance;
        int spread;
        int margin;
    } cases[] = {{-6, 1, 6}, {4, 3, 9}, {2, 0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", spread " << c.spread);
        TKageString kage;
        kage.mojiFont = BigFont();
        kage.Distance = c.distance;
        kage.Spread = quint8(c.spread);
        kage.SetText(QStringLiteral("Ag"));
        kage.Prep();
        ASSERT_TRUE(kage.IsReady());
        const TRect text = kage.GetMojiRect();
        EXPECT_EQ(kage.kageScan.w, RectWidth(text) + 2 * c.margin);
        EXPECT_EQ(kage.kageScan.h, RectHeight(text) + 2 * c.margin);
        EXPECT_EQ(kage.rKageBody, OffsetRect(text, c.margin, c.margin));
        EXPECT_EQ(kage.kageScan.bmp.depth(), 8);
    }
}

TEST(KageString, MeasuringLinesAndTheEmptyText)
{
    TKageString kage;
    kage.mojiFont = BigFont();
    kage.AssignText({QStringLiteral("one"), QStringLiteral("two")});
    const int plain = RectHeight(kage.GetMojiRect());
    kage.SpaceH = 5;
    // Two lines have one gap between them, so the spacing counts once.
    EXPECT_EQ(RectHeight(kage.GetMojiRect()), plain + 5);
    kage.EdgeFlag = true;
    // The edge adds 2 pixels to the height on top of the 5 for the spacing.
    EXPECT_EQ(RectHeight(kage.GetMojiRect()), plain + 7);

    kage.SetText(QString());
    EXPECT_TRUE(kage.IsPending());
    QImage target = SolidPicture(50, 50, 255, 255, 255);
    // With the mask released, Draw meets an object that is not prepared; for an empty text it must
    // leave it so.
    kage.FreeKageScan();
    kage.Draw(target, {5, 5});
    EXPECT_EQ(target, SolidPicture(50, 50, 255, 255, 255)) << "an empty text draws nothing";
    EXPECT_FALSE(kage.IsReady());
}

TEST(KageString, ShadowStrengthAndTextOpacityBlendAsSpecified)
{
    // A full-strength shadow far from the text: where the mask is 0 the shadow colour lands at 255/256.
    TKageString shadow;
    // White text on a white ground cannot darken any pixel, so what Darkest finds comes from the
    // shadow.
    shadow.mojiFont = BigFont(clWhite);
    shadow.KageAlpha = 100;
    shadow.KageColor = MakeColor(200, 100, 0);
    // At angle 0 the shadow moves 60 pixels to the right, which is why the area searched starts at
    // 10 + 60.
    shadow.Distance = 60;
    shadow.KageAngle = 0;
    shadow.Spread = 0;
    shadow.SetText(QStringLiteral("I"));
    QImage ground = SolidPicture(200, 100, 255, 255, 255);
    shadow.Draw(ground, {10, 10});
    const QRect shadowArea = ToQRect(OffsetRect(shadow.GetMojiRect(), 10 + 60, 10));
    // Integer division drops the rest: 51000 / 256 gives 199 for red and 25500 / 256 gives 99 for
    // green.
    EXPECT_EQ(Darkest(ground, shadowArea, 2), 200 * 255 / 256);
    EXPECT_EQ(Darkest(ground, shadowArea, 1), 100 * 255 / 256);

    // Text at 85 % over white: a solid glyph pixel is (0 * 217 + 255 * 38) div 256 = 37.
    TKageString text;
    text.mojiFont = BigFont(clBlack);
    text.mojiAlpha = 85;
    // Without the shadow, only the glyph itself can darken the white ground.
    text.KageON = false;
    text.SetText(QStringLiteral("I"));
    QImage white = SolidPicture(100, 100, 255, 255, 255);
    text.Draw(white, {10, 10});
    EXPECT_EQ(Darkest(white, QRect(0, 0, 100, 100), 0), 37);
}

TEST(KageString, WatermarkTouchesOnlyItsCornerAndWorksOnWorkerThreads)
{
    const TextFont font = BigFont(clWhite);
    const QImage blank = RandomPicture(720, 300, 21, 3);
    QImage marked = blank;
    DrawWatermark(marked, QStringLiteral("© zel 2024"), font, MakeColor(0x40, 0x40, 0x40), 0);
    const QRect changed = ChangedArea(blank, marked);
    ASSERT_FALSE(changed.isEmpty());
    // For corner 0 the change must stay in the right half and the bottom third of the 720 x 300
    // picture.
    EXPECT_GT(changed.left(), 360);
    EXPECT_GT(changed.top(), 200);
    EXPECT_LE(changed.right(), 719);
    EXPECT_LE(changed.bottom(), 299);

    // Each thread writes only its own element and merely reads the shared blank picture and font.
    // The array and the captured references must outlive the threads, so they are joined before
    // the results are compared.
    QImage results[4];
    std::vector<std::thread> workers;
    for (QImage &r : results)
        workers.emplace_back([&r, &blank, &font] {
            r = blank.copy();
            DrawWatermark(r, QStringLiteral("© zel 2024"), font, MakeColor(0x40, 0x40, 0x40), 0);
        });
    for (std::thread &w : workers)
        w.join();
    for (const QImage &r : results)
        EXPECT_EQ(r, marked);
}
