/*
 * Reads a small sample list back from a temporary file, then paints list rows into offscreen
 * images and judges them by their pixels. The painting test runs through both palettes, selected
 * or not, for an even and an odd row.
 */
#include "settings/SampleList.h"
#include "settings/TemplateRowDelegate.h"

#include "style/AppStyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SampleList, LinesOfTheTemplateList)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sample.txt"));
    EXPECT_TRUE(readSampleList(file).isEmpty()) << "a missing list is empty";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Mixes three line ends: CRLF counts as one end, and a lone CR also ends a line. The final LF
    // adds no fifth entry.
    out.write("\xEF\xBB\xBFsample01_thumb|標準:サムネイル表示|\r\nstemonly\nsample03_dot|標準:ドット表示 |\r|caption "
              "only|\n");
    // Closing flushes the buffered bytes, so the reader opens a complete file.
    out.close();
    const QVector<SampleEntry> list = readSampleList(file);
    // Asserted, since the checks below index up to 3.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].stem, QStringLiteral("sample01_thumb")) << "the byte-order mark is not part of the stem";
    EXPECT_EQ(list[0].caption, QStringLiteral("標準:サムネイル表示"));
    EXPECT_FALSE(list[1].applicable) << "a stem alone";
    EXPECT_TRUE(list[1].caption.isEmpty());
    EXPECT_EQ(list[2].caption, QStringLiteral("標準:ドット表示 ")) << "blanks belong to the caption";
    // An empty stem does not matter here; the caption field makes the entry applicable.
    EXPECT_TRUE(list[3].applicable);
}

// The rows used to be white with the list's text colour, which the dark style made light grey on white.
TEST(TemplateRowDelegate, RowsAreReadableInBothStyles)
{
    const std::pair<const char *, QPalette> styles[] = {{"dark", carbonPalette()},
                                                        {"light", QApplication::style()->standardPalette()}};
    for (const auto &[name, palette] : styles) {
        for (const bool selected : {false, true}) {
            for (const int row : {0, 1}) {
                SCOPED_TRACE(std::string(name) + (selected ? " selected" : "") + " row " + std::to_string(row));
                QImage image(200, 20, QImage::Format_RGB32);
                image.fill(Qt::magenta);
                QPainter painter(&image);
                TemplateRowDelegate::paintRow(painter, image.rect(), QStringLiteral("■■■■■■"), row, selected, palette);
                painter.end();
                // Far right of the row, past the six glyphs, so this pixel is bare background.
                const QColor ground = image.pixelColor(190, 10);
                int contrast = 0;
                // Takes the largest grey difference from the background over the left half, where
                // the text lies.
                for (int x = 0; x < 100; ++x)
                    for (int y = 0; y < 20; ++y)
                        contrast = std::max(contrast, std::abs(qGray(image.pixel(x, y)) - qGray(ground.rgb())));
                EXPECT_GT(contrast, 100) << "text stands out from its row";
                if (selected) {
                    // The gradient is sampled at y 0; the tolerance of 6 is summed over the three
                    // channels.
                    const QRgb top = image.pixel(190, 0);
                    const QRgb expected = TemplateRowDelegate::selectedTop;
                    EXPECT_LE(std::abs(qRed(top) - qRed(expected)) + std::abs(qGreen(top) - qGreen(expected))
                                  + std::abs(qBlue(top) - qBlue(expected)),
                              6)
                        << "the gradient starts at its top colour";
                } else {
                    // Row 0 takes AlternateBase and row 1 takes Base.
                    EXPECT_EQ(ground, palette.color(row % 2 ? QPalette::Base : QPalette::AlternateBase));
                }
            }
        }
    }
}
