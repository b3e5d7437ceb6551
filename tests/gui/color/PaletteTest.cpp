/*
 * Checks the palette text format, its files and the sampling of a palette from a picture. The text
 * is a header of six fields separated by colons (label, order, columns, rows, colour count, cell
 * size) followed by one six-digit colour per line. Parsing is strict about the shape and the
 * colours but does not rely on the label or the count, and a refusal comes with a message that
 * names the palette. Saving and loading must give back what was written.
 */
#include "color/Palette.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The Shift-JIS label the palette files carry, "桁-行-総数-セルサイズ".
const QByteArray Label("\x8c\x85-\x8d\x73-\x91\x8d\x90\x94-\x83\x5a\x83\x8b\x83\x54\x83\x43\x83\x59");

} // namespace

TEST(Palette, TextRoundTrip)
{
    Palette palette;
    palette.columnOrder = false;
    palette.columns = 18;
    palette.rows = 12;
    palette.cellSize = 14;
    palette.colors = {qRgb(0xFF, 0x99, 0x00), qRgb(0, 0, 0), qRgb(0x12, 0xAB, 0xEF)};
    const QByteArray text = palette.toText();
    // The count field, 3, comes from the list of colours, not from 18 * 12. Lines end in CR LF,
    // and each channel has two upper-case digits: 0 is written as 00.
    EXPECT_EQ(text, Label + ":H:18:12:3:14\r\nFF9900\r\n000000\r\n12ABEF\r\n");
    QString error;
    const std::optional<Palette> back = Palette::fromText(text, QStringLiteral("t"), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->colors, palette.colors);
    EXPECT_EQ(back->columnOrder, false);
    EXPECT_EQ(back->columns, 18);
    EXPECT_EQ(back->rows, 12);
    EXPECT_EQ(back->cellSize, 14);
}

TEST(Palette, HeaderAndLines)
{
    const struct {
        const char *what;
        // A byte array, not a character pointer, so that the label can be joined to the text and
        // its bytes reach the parser unchanged.
        QByteArray text;
        bool valid;
        int colors;
    } cases[] = {
        {"a Shift-JIS label, column order, LF lines", Label + ":V:20:12:240:14\nff0000\n00FF00\n", true, 2},
        {"CR lines, blank lines skipped, count not read", "x:H:2:2:99:6\r00ff00\r\r0000ff\r", true, 2},
        {"more lines than cells are kept", "x:V:2:2:4:6\n000001\n000002\n000003\n000004\n000005\n", true, 5},
        {"five fields", "x:V:20:12:14\n", false, 0},
        {"seven fields", "x:V:20:12:240:14:1\n", false, 0},
        {"one column", "x:V:1:12:240:14\n", false, 0},
        {"one row", "x:V:20:1:240:14\n", false, 0},
        {"cells of 5 pixels", "x:V:20:12:240:5\n", false, 0},
        {"a grid too large to show", "x:V:100000:12:240:14\n", false, 0},
        {"a column count that is no number", "x:V:2O:12:240:14\n", false, 0},
        {"a colour of five digits", "x:V:20:12:240:14\nFF000\n", false, 0},
        {"a colour that is no hex", "x:V:20:12:240:14\nGG0000\n", false, 0},
        {"empty", "", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const std::optional<Palette> palette = Palette::fromText(c.text, QStringLiteral("case"), &error);
        // A refusal must be complete: one bad line rejects the palette instead of dropping that
        // line.
        EXPECT_EQ(palette.has_value(), c.valid) << error.toStdString();
        if (palette)
            EXPECT_EQ(palette->colors.size(), c.colors);
        else
            EXPECT_TRUE(error.startsWith(QStringLiteral("palette case: "))) << error.toStdString();
    }
    // Callers that need no message may pass a null error pointer.
    const auto lower = Palette::fromText("x:v:20:12:240:14\n", QStringLiteral("v"), nullptr);
    ASSERT_TRUE(lower);
    // The field is case-sensitive, and an unknown letter gives row order instead of an error.
    EXPECT_FALSE(lower->columnOrder) << "only \"V\" means column order";
}

TEST(Palette, Files)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(Palette::load(dir.filePath(QStringLiteral("missing.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.txt"))) << error.toStdString();

    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x:V:20:12:240:14\r\n");
    // Blank lines are skipped by the parser, so the contents would be valid; it is the size, 18
    // bytes over the limit, that has to stop the load.
    file.write(QByteArray(Palette::MaxFileSize, '\n'));
    file.close();
    EXPECT_FALSE(Palette::load(huge, &error)) << "a file larger than any palette is not read";

    Palette palette;
    // Shape and cell size keep their defaults, so this also shows that a default palette writes a
    // header that loads.
    palette.colors = {qRgb(1, 2, 3)};
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    ASSERT_TRUE(palette.save(path, &error)) << error.toStdString();
    const std::optional<Palette> back = Palette::load(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->colors, palette.colors);
    // Saving does not create folders; it reports failure.
    EXPECT_FALSE(palette.save(dir.filePath(QStringLiteral("no/such/folder/p.ini")), &error));
}

TEST(Palette, SampledFromAPicture)
{
    // 3 x 2 blocks on an odd-sized picture; the centre of each block is read, column by column.
    const QRgb blocks[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                               {qRgb(9, 9, 9), qRgb(200, 100, 0), qRgb(0, 100, 200)}};
    // Neither side divides evenly: x * 3 / 31 gives columns 11, 10 and 10 pixels wide, and y * 2 /
    // 17 gives rows of 9 and 8. Sampling at block centres stays clear of these uneven borders.
    QImage picture(31, 17, QImage::Format_RGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x)
            picture.setPixel(x, y, blocks[y * 2 / 17][x * 3 / 31]);
    const Palette palette = Palette::sampled(picture, 3, 2, 14);
    EXPECT_TRUE(palette.columnOrder);
    EXPECT_EQ(palette.colors,
              (QVector<QRgb>{blocks[0][0], blocks[1][0], blocks[0][1], blocks[1][1], blocks[0][2], blocks[1][2]}));
}
