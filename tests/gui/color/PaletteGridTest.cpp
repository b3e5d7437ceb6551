/*
 * Checks the built-in palettes and the grid widget that shows them. Hovering frames a cell and
 * reports its colour, a left press and its release pick, and the list operations edit the colours
 * the grid holds. Positions come from the grid's own layout, so the mouse tests aim at cells by
 * index. Files go through Palette: a palette is parsed whole before the grid takes it, so a
 * refused file changes nothing.
 */
#include "MouseEvents.h"

#include "color/BuiltinPalettes.h"
#include "color/PaletteGrid.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The grid as the drop-down panel holds it: 292 x 222 with 8 pixels reserved at the top.
struct PanelGrid {
    PaletteGrid grid;
    PanelGrid()
    {
        grid.resize(292, 222);
        grid.setOffset(QPoint(0, 8));
    }
    // Asks the live layout, so the point stays right after a resize or a new palette. In the STD
    // grid index 13 gives (27, 52), the middle of a 15-pixel cell at (20, 45).
    QPoint centreOf(int index) const { return grid.gridLayout().cellRect(index).center(); }
};

} // namespace

TEST(BuiltinPalettes, HeadersAndContents)
{
    const struct {
        const char *name;
        bool columnOrder;
        // A negative number of colours means that the exact count is not checked; the bound by
        // columns * rows still is.
        int columns, rows, cellSize, colors;
    } expected[] = {
        {"STD", true, 20, 12, 14, 240},     {"216", false, 18, 12, 14, 216},  {"VIVID", true, 18, 12, 14, 216},
        {"WESTERN", false, 21, 14, 12, -1}, {"PURE", false, 12, 10, 14, 120},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(BuiltinPaletteNames[i], expected[i].name);
        const std::optional<Palette> palette = builtinPalette(i);
        ASSERT_TRUE(palette);
        EXPECT_EQ(palette->columnOrder, expected[i].columnOrder);
        EXPECT_EQ(palette->columns, expected[i].columns);
        EXPECT_EQ(palette->rows, expected[i].rows);
        EXPECT_EQ(palette->cellSize, expected[i].cellSize);
        if (expected[i].colors > 0)
            EXPECT_EQ(palette->colors.size(), expected[i].colors);
        EXPECT_LE(palette->colors.size(), palette->columns * palette->rows) << "every colour has a cell";
    }
    // Six levels per channel, 0 to 255 in steps of 51, give 6 * 6 * 6 = 216 colours.
    QSet<QRgb> cube;
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51)
                cube.insert(qRgb(r, g, b));
    const QVector<QRgb> web = builtinPalette(1)->colors;
    // Sets ignore order and duplicates, but the count of 216 checked above leaves no room for a
    // duplicate.
    EXPECT_EQ(QSet<QRgb>(web.begin(), web.end()), cube) << "216 is the web-safe cube";
    const QVector<QRgb> named = builtinPalette(3)->colors;
    EXPECT_EQ(named.indexOf(qRgb(255, 255, 255)), 0) << "white comes first, before the white padding";
    EXPECT_TRUE(named.contains(qRgb(0x66, 0x33, 0x99))) << "rebeccapurple";
    // Valid indices are 0 to 4; one past the end gives an empty optional.
    EXPECT_FALSE(builtinPalette(5));
}

TEST(PaletteGrid, HoverFramesTheCellAndReportsItsColor)
{
    PanelGrid panel;
    PaletteGrid &grid = panel.grid;
    // Taken before any hovering, this is the reference that the grid must return to once the frame
    // is gone.
    const QImage unframed = grid.grab().toImage();
    QSignalSpy hovered(&grid, &PaletteGrid::colorHovered);

    hoverOver(&grid, panel.centreOf(13));
    EXPECT_EQ(grid.hoveredIndex(), 13) << "column 1, row 1 of STD";
    // A fatal check, because the next line reads the first recorded signal.
    ASSERT_EQ(hovered.count(), 1);
    EXPECT_EQ(hovered[0][0].value<QColor>().rgb(), grid.colors()[13]);
    EXPECT_EQ(grid.cursor().shape(), Qt::BitmapCursor) << "the eyedropper";
    const QImage framed = grid.grab().toImage();
    const QRect cell = grid.gridLayout().cellRect(13);
    EXPECT_EQ(framed.pixel(cell.topLeft()), qRgb(255, 255, 255)) << "the black outline inverted";
    // The centre lies inside the two-sided frame, so inverting must leave it alone.
    EXPECT_EQ(framed.pixel(cell.center()), unframed.pixel(cell.center()));

    hoverOver(&grid, panel.centreOf(13) + QPoint(2, 2));
    EXPECT_EQ(hovered.count(), 1) << "moving inside the cell reports nothing new";

    hoverOver(&grid, QPoint(100, 10));
    EXPECT_EQ(grid.hoveredIndex(), -1) << "above the grid, in the reserved room";
    EXPECT_NE(grid.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(grid.grab().toImage(), unframed) << "the frame is gone";

    grid.markColor(QColor(grid.colors()[30]));
    EXPECT_EQ(grid.hoveredIndex(), 30);
    // Marking a colour the palette does not hold clears the mark instead of keeping the last one.
    grid.markColor(QColor(1, 2, 3));
    EXPECT_EQ(grid.hoveredIndex(), -1);
}

TEST(PaletteGrid, LeftPressAndReleasePickOtherButtonsDoNot)
{
    PanelGrid panel;
    PaletteGrid &grid = panel.grid;
    QVector<QRgb> seen; // the picked colour as the grid holds it when it signals
    // A slot is used instead of a signal spy because the state of the grid has to be read while
    // the signal is being sent.
    QObject::connect(&grid, &PaletteGrid::colorPicked, &grid, [&](const QColor &color) {
        EXPECT_EQ(grid.pickedColor(), color) << "the colour is picked before it is signalled";
        seen.append(color.rgb());
    });
    QTest::mousePress(&grid, Qt::LeftButton, {}, panel.centreOf(5));
    // Moving with the button held picks nothing, which is why just two colours are expected below.
    QTest::mouseMove(&grid, panel.centreOf(40));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, panel.centreOf(40));
    EXPECT_EQ(seen, (QVector<QRgb>{grid.colors()[5], grid.colors()[40]})) << "press picks, release picks again";

    QTest::mouseClick(&grid, Qt::RightButton, {}, panel.centreOf(7));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(seen.size(), 2) << "a right click, or a click beside the grid, picks nothing";
    EXPECT_EQ(grid.pickedColor().rgb(), grid.colors()[40]);

    // Two colours in a grid of 20 x 12 leave the cells from index 2 on without a colour.
    grid.loadPalette(*Palette::fromText("x:V:20:12:2:14\n123456\n654321\n", QStringLiteral("two"), nullptr));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, panel.centreOf(100));
    EXPECT_EQ(grid.pickedColor(), QColor(Qt::white)) << "a cell beyond the list gives the white under the mouse";
}

TEST(PaletteGrid, ListOperations)
{
    PaletteGrid grid;
    grid.loadPalette(
        *Palette::fromText("x:H:4:2:5:10\n000001\n000002\n000003\n000002\n000004\n", QStringLiteral("l"), nullptr));
    // 3 moves to the front and loses its old place. The two copies of 2 stay, because adding a
    // colour drops duplicates of that colour alone.
    grid.addColor(qRgb(0, 0, 3));
    EXPECT_EQ(grid.colors(),
              (QVector<QRgb>{qRgb(0, 0, 3), qRgb(0, 0, 1), qRgb(0, 0, 2), qRgb(0, 0, 2), qRgb(0, 0, 4)}));
    grid.addColor(qRgb(0, 0, 2));
    EXPECT_EQ(grid.colors(), (QVector<QRgb>{qRgb(0, 0, 2), qRgb(0, 0, 3), qRgb(0, 0, 1), qRgb(0, 0, 4)}))
        << "added first, its other copies dropped";
    // Adding 4 gives 4, 2, 3, 1 and adding 1 gives 1, 4, 2, 3. Removing a colour that is absent
    // changes nothing, and removing 3 leaves 1, 4, 2.
    grid.addColor(qRgb(0, 0, 4));
    grid.addColor(qRgb(0, 0, 1));
    grid.removeColor(qRgb(9, 9, 9));
    grid.removeColor(qRgb(0, 0, 3));
    EXPECT_EQ(grid.colors(), (QVector<QRgb>{qRgb(0, 0, 1), qRgb(0, 0, 4), qRgb(0, 0, 2)}));
    grid.clearColors();
    EXPECT_TRUE(grid.colors().isEmpty());

    // Columns and rows are raised to at least 1, so the layout has at least one cell.
    grid.setGridShape(0, -3, 7);
    EXPECT_EQ(grid.columns(), 1);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cellSize(), 8) << "a cell size below 9 becomes 8";
    grid.setColorSetIndex(9);
    EXPECT_EQ(grid.colorSetIndex(), 0) << "unknown palettes mean STD";
    // The list was emptied above, so the 240 colours show that choosing a palette fills it again.
    EXPECT_EQ(grid.colors().size(), 240);
}

TEST(PaletteGrid, FilesAndColorMaps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PaletteGrid grid;
    grid.setColorSetIndex(2);
    const QString saved = dir.filePath(QStringLiteral("vivid.txt"));
    QString error;
    ASSERT_TRUE(grid.saveToFile(saved, &error)) << error.toStdString();

    PaletteGrid other;
    // Setting the name also loads the file, colours and shape together.
    other.setFileName(saved);
    EXPECT_EQ(other.colors(), grid.colors());
    EXPECT_EQ(other.columns(), 18);
    EXPECT_FALSE(other.columnOrder() != grid.columnOrder());

    const QString broken = dir.filePath(QStringLiteral("broken.txt"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The single column makes the header invalid though the colour line is good, so the whole file
    // has to be refused.
    file.write("x:V:1:12:240:14\r\nFF0000\r\n");
    file.close();
    EXPECT_FALSE(other.loadFromFile(broken, &error));
    EXPECT_EQ(other.colors(), grid.colors()) << "an invalid palette leaves the grid as it was";

    // The upper half has one colour and the lower half another. Sampled as 2 x 2 and read column
    // by column, they must alternate; read row by row, they would come in pairs.
    QImage map(40, 30, QImage::Format_RGB32);
    map.fill(qRgb(10, 20, 30));
    for (int y = 15; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            map.setPixel(x, y, qRgb(200, 100, 50));
    const QString picture = dir.filePath(QStringLiteral("map.png"));
    ASSERT_TRUE(map.save(picture));
    ASSERT_TRUE(other.loadColorMapImage(picture, 2, 2, &error)) << error.toStdString();
    EXPECT_EQ(other.colors(),
              (QVector<QRgb>{qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(10, 20, 30), qRgb(200, 100, 50)}));
    // Loading a picture also writes the sampled palette beside it, under the same base name with
    // the ending .ini.
    const std::optional<Palette> written = Palette::load(dir.filePath(QStringLiteral("map.ini")), &error);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(written->colors, other.colors());
}
