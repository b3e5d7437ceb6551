/*
 * Paints single thumbnail cells onto a magenta canvas and checks the placement and colours by
 * reading pixels, then checks the caption and hint texts built from a picture's data. The painting
 * tests share one fixed cell geometry through a helper, so their pixel coordinates depend on the
 * rectangles given there. The text tests need no canvas and compare whole strings.
 */
#include "thumbnails/CellPainter.h"
#include "imaging/pixels/ColorOps.h"
#include "thumbnails/CellCaptions.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Turns the imaging code's packed colour into a QColor, so that it can be compared with
// pixelColor().
QColor colorOf(Color c)
{
    const Rgb rgb = splitColor(c);
    return {rgb.r, rgb.g, rgb.b};
}

// The canvas after painting, with the rectangle that paintCell() returned for the thumbnail.
struct PaintedCell {
    QImage image;
    QRect placed;
};

// One cell of the main window's kind at (5, 5) on a 200 x 200 canvas of magenta.
PaintedCell paint(const QImage &thumbnail, CellState state, const QStringList &captions = {})
{
    const GridOptions options = mainWindowGridOptions();
    PaintedCell out{QImage(200, 200, QImage::Format_RGB32), {}};
    out.image.fill(Qt::magenta);
    QPainter painter(&out.image);
    // The outline covers x 5 to 190 and y 5 to 192, the thumbnail box x 8 to 187 and y 8 to 167,
    // and the caption line starts at y 170. The sample points in the tests rely on these numbers.
    const CellContent cell{QRect(5, 5, 186, 188), QRect(8, 8, 180, 160), thumbnail, captions, QRect(7, 170, 182, 15)};
    out.placed = paintCell(painter, cell, state, options);
    return out;
}

QImage solid(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(CellPainter, StateResolution)
{
    // The same flags can give different results: with cursor and selection both set, Normal
    // becomes Cursor because the cursor wins, ItemLook becomes Select because it ignores the
    // cursor, and DraggedCopy is left alone.
    struct Case {
        const char *what;
        CellState requested;
        bool cursor;
        bool selected;
        CellState drawn;
    } cases[] = {
        {"the item look shows a selected item selected", CellState::ItemLook, true, true, CellState::Select},
        {"the item look shows an unselected item plain, cursor or not", CellState::ItemLook, true, false,
         CellState::Normal},
        {"the cursor shows through normal", CellState::Normal, true, true, CellState::Cursor},
        {"and through roll-over", CellState::RollOver, true, false, CellState::RollOverCursor},
        {"a selected item shows selected", CellState::Normal, false, true, CellState::Select},
        {"and rolled over", CellState::RollOver, false, true, CellState::RollOverSelect},
        {"a dragged copy stays a dragged copy", CellState::DraggedCopy, true, true, CellState::DraggedCopy},
        {"a plain item stays plain", CellState::Normal, false, false, CellState::Normal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(resolveCellState(c.requested, c.cursor, c.selected), c.drawn);
    }
}

TEST(CellPainter, NormalCellCentresTheThumbnailInItsFrame)
{
    const PaintedCell cell = paint(solid(100, 60, Qt::red), CellState::Normal);
    // Half the spare room goes on each side: (180 - 100) / 2 = 40 and (160 - 60) / 2 = 50.
    EXPECT_EQ(cell.placed, QRect(8 + 40, 8 + 50, 100, 60)) << "1:1, centred in the 180 x 160 box";
    EXPECT_EQ(cell.image.pixelColor(cell.placed.center()), QColor(Qt::red));
    EXPECT_EQ(cell.image.pixelColor(cell.placed.left() - 1, cell.placed.top() + 5), QColor(0xC0, 0xC0, 0xC0))
        << "frame";
    // QRect::right() and bottom() are the last pixels inside, so adding 1 gives the frame's corner
    // just outside the thumbnail.
    EXPECT_EQ(cell.image.pixelColor(cell.placed.right() + 1, cell.placed.bottom() + 1), QColor(0xC0, 0xC0, 0xC0));
    // Inside the thumbnail box, but well left of the thumbnail, which starts at x 48.
    EXPECT_EQ(cell.image.pixelColor(12, 12), QColor(105, 105, 105)) << "the outline is filled with the background";
    EXPECT_EQ(cell.image.pixelColor(2, 2), QColor(Qt::magenta)) << "nothing outside the outline";
}

TEST(CellPainter, LargerThumbnailIsShrunkIntoTheBox)
{
    const PaintedCell cell = paint(solid(360, 160, Qt::blue), CellState::Normal);
    // The width decides the scale: 180 / 360 = 0.5 gives 180 x 80, and the spare height of 80
    // leaves 40 above.
    EXPECT_EQ(cell.placed, QRect(8, 8 + 40, 180, 80));
}

TEST(CellPainter, HighlightFillIsTheStateColorMixedWithWhite)
{
    const GridOptions options = mainWindowGridOptions();
    for (CellState state : {CellState::Select, CellState::Cursor, CellState::RollOverSelect}) {
        SCOPED_TRACE(int(state));
        const QColor c = cellStateColor(state, options);
        // The expected fill is worked out from the same options the cell is painted with, so a
        // changed state colour or brushAlpha does not break this check.
        const QColor fill = colorOf(mixWithWhite(makeColor(c.red(), c.green(), c.blue()), options.brushAlpha));
        const PaintedCell cell = paint(solid(20, 20, Qt::red), state);
        // The 20 x 20 thumbnail sits at (88, 78), so this point shows only the fill.
        EXPECT_EQ(cell.image.pixelColor(20, 20), fill);
        EXPECT_EQ(cell.image.pixelColor(5, 100), c) << "outlined in the state colour";
    }
    // The loop takes its colours from cellStateColor() itself; this line pins one of them to a
    // fixed value.
    EXPECT_EQ(cellStateColor(CellState::RollOverSelect, options), colorOf(shadeColor(0xF0CAA6, 120)));
}

TEST(CellPainter, CaptionsAreWhiteWhenPlainAndInvertedWhenHighlighted)
{
    // Looks for an exact match, so blended edge pixels of the glyphs do not count. The bounds are
    // inclusive because right() and bottom() lie inside the rectangle.
    const auto hasColor = [](const QImage &image, QRect area, QColor color) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) == color)
                    return true;
            }
        }
        return false;
    };
    // Must stay equal to the caption rectangle in paint(), or the search looks beside the text.
    const QRect line(7, 170, 182, 15);
    const PaintedCell plain = paint(solid(20, 20, Qt::red), CellState::Normal, {"1  WWWWW.jpg"});
    EXPECT_TRUE(hasColor(plain.image, line, Qt::white));
    const PaintedCell selected = paint(solid(20, 20, Qt::red), CellState::Select, {"1  WWWWW.jpg"});
    EXPECT_TRUE(hasColor(selected.image, line, Qt::black));
    EXPECT_FALSE(hasColor(selected.image, line, Qt::white));
}

TEST(CellCaptions, LinesOfEveryCaptionSet)
{
    PictureItem item;
    item.fileName = QStringLiteral("/photos/beach.jpg");
    // 12595 / 1024 = 12.2998, shown as 12.3KB.
    item.size = 12595;
    item.width = 4000;
    item.height = 3000;
    item.text.title = QStringLiteral("Title");
    item.text.topic = QStringLiteral("News");
    item.time = QDateTime(QDate(2012, 3, 4), QTime(5, 6));
    item.updated = QDateTime(QDate(2013, 12, 31), QTime(23, 59));
    GridOptions options;
    // Indexed by caption choice, so it needs a row for each value below captionChoices. The
    // leading 3 is the index 2 passed below, counted from one, and the folder is dropped from the
    // file name.
    const QStringList expected[] = {
        {"3  beach.jpg"},
        {"3  beach.jpg", "12.3KB, 4000x3000"},
        {"3  beach.jpg", "12.3KB, 4000x3000", "更新日: 2013/12/31 23:59"},
        {"3  beach.jpg", "12.3KB, 4000x3000", "作成日: 2012/03/04 05:06", "更新日: 2013/12/31 23:59"},
        {"3  beach.jpg", "( News )", "12.3KB, 4000x3000", "作成日: 2012/03/04 05:06", "更新日: 2013/12/31 23:59"},
    };
    for (int choice = 0; choice < captionChoices; ++choice) {
        SCOPED_TRACE(choice);
        options.captions = mainWindowCaptionChoice(choice);
        EXPECT_EQ(captionTexts(item, 2, options), expected[choice]);
        // The line count is found from the flags alone and has to agree with the texts produced.
        EXPECT_EQ(captionLineCount(options.captions), expected[choice].size());
    }
    // The number belongs to the file name line, so a title on its own has none.
    options.captions = CaptionLine::Title;
    EXPECT_EQ(captionTexts(item, 2, options), QStringList{"Title"});
    // The unit is chosen before rounding: 1048575 bytes are still below the MB limit, though
    // 1023.999 rounds to 1024.0.
    EXPECT_EQ(fileSizeText(1048575), "1024.0KB");
    EXPECT_EQ(fileSizeText(1048576), "1.0MB");
}

TEST(CellCaptions, HintUnlessTheCaptionsSayItAll)
{
    // Choices 3 and 4 show the name, size and both dates; choice 2 lacks the creation date, so the
    // hint still adds something.
    EXPECT_TRUE(captionsMakeHintNeedless(mainWindowCaptionChoice(3)));
    EXPECT_TRUE(captionsMakeHintNeedless(mainWindowCaptionChoice(4)));
    EXPECT_FALSE(captionsMakeHintNeedless(mainWindowCaptionChoice(2)));
    PictureItem item;
    item.fileName = QStringLiteral("/photos/beach.jpg");
    item.size = 2 * 1048576;
    item.width = 30;
    item.height = 20;
    item.time = QDateTime(QDate(2012, 3, 4), QTime(5, 6));
    item.updated = item.time;
    // An empty last argument adds no line. Unlike the captions, the hint has no blank after its
    // colons and two before the dimensions.
    EXPECT_EQ(hintText(item, GridOptions(), {}),
              "ファイル名:beach.jpg\nサイズ:2.0MB,  30x20\n作成日:2012/03/04 05:06\n更新日:2012/03/04 05:06");
    // A message that is given becomes the last line, unchanged.
    EXPECT_TRUE(hintText(item, GridOptions(), "beach.jpg: JPEG header: bad").endsWith("\nbeach.jpg: JPEG header: bad"));
}

} // namespace
