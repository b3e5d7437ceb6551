/*
 * Checks the arithmetic that lays thumbnails out in a scrolling grid, and a search by first
 * letter, with plain numbers and no widget. A grid test builds a geometry from options, viewport
 * size, caption height and item count, then questions it; the expected pixels follow from a column
 * pitch of 196, a row pitch of 198 and a left offset of 10. Points and cell rectangles are in list
 * coordinates, so scrolling appears only as a position passed in or returned.
 */
#include "thumbnails/GridGeometry.h"
#include "thumbnails/InitialSearch.h"

#include <gtest/gtest.h>

namespace {

constexpr int lineHeight = 15; // one caption line

// The main window's cells in a viewport three columns wide (10 + 3 x 196) and two rows high.
GridGeometry threeColumns(int count, int height = 2 * (183 + lineHeight))
{
    // The 20 spare pixels add no column, as (618 - 10) / 196 is still 3; they leave a strip to the
    // right for the hit tests.
    return GridGeometry(mainWindowGridOptions(), QSize(10 + 3 * 196 + 20, height), lineHeight, count);
}

TEST(GridGeometry, MainWindowCellsIn541By256)
{
    // The control is 541 wide; the grid gets it less the 17-pixel scroll bar.
    const GridGeometry grid(mainWindowGridOptions(), QSize(541 - 17, 256), lineHeight, 7);
    EXPECT_EQ(grid.columnPitch(), 196);
    EXPECT_EQ(grid.rowPitch(), 183 + lineHeight);
    // (524 - 10) / 196 gives two whole columns, so seven items need four rows, the last one half
    // filled.
    EXPECT_EQ(grid.columns(), 2);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.scrollMaximum(), 4 * (183 + lineHeight) - 256);
    EXPECT_EQ(grid.pageItems(), 2);
    // Outline at outer margin + offset; thumbnail box inside the inner margins, above the caption.
    EXPECT_EQ(grid.cellRect(3), QRect(10 + 196 + 5, 183 + lineHeight + 5, 186, 173 + lineHeight));
    // Item 3 is in column 1 of row 1. The box starts 3 pixels inside the outline on both sides, so
    // its width is 186 - 6 = 180.
    EXPECT_EQ(grid.thumbnailArea(3), QRect(10 + 196 + 8, 183 + lineHeight + 8, 180, 160));
    EXPECT_EQ(grid.captionLine(3, lineHeight),
              QRect(10 + 196 + 7, 2 * (183 + lineHeight) - 5 - 5 - lineHeight, 182, lineHeight));
}

TEST(GridGeometry, NarrowViewportStillHasOneColumnAndFewItemsNoScrolling)
{
    // Fifty pixels hold no whole cell, yet one column remains. Three rows of 198 make 594, less
    // than 900, so the scroll maximum stops at 0 instead of going negative.
    const GridGeometry grid(mainWindowGridOptions(), QSize(50, 900), lineHeight, 3);
    EXPECT_EQ(grid.columns(), 1);
    EXPECT_EQ(grid.scrollMaximum(), 0);
    EXPECT_EQ(GridGeometry(mainWindowGridOptions(), QSize(500, 500), lineHeight, 0).rows(), 0);
}

TEST(GridGeometry, HitTestsAndInsertionPositions)
{
    const GridGeometry grid = threeColumns(5); // row 0: 0 1 2, row 1: 3 4 and an empty slot
    const int row1 = 183 + lineHeight;
    // The index names the slot under the point even in its margin, onCell asks for the outline
    // itself, and insertion is the position a drop would take; -1 stands for none. The slot of
    // cell 1 runs from x 206 to 401, so x 236 inserts before it and x 356 after it, with the mark
    // at 402.
    struct Case {
        const char *what;
        QPoint point;
        int index;
        bool onCell;
        int insertion;
        QPoint mark;
    } cases[] = {
        {"left half of a cell inserts before it", {10 + 196 + 30, 40}, 1, true, 1, {206, 0}},
        {"right half of a cell inserts after it", {10 + 196 + 150, 40}, 1, true, 2, {402, 0}},
        {"right half of the last cell appends", {10 + 196 + 150, row1 + 40}, 4, true, 5, {402, row1}},
        {"the outer margin belongs to the slot but not to the cell", {10 + 196 + 2, 40}, 1, false, 1, {206, 0}},
        {"left of the grid counts as the first column", {3, 40}, 0, false, 0, {10, 0}},
        {"an empty slot appends", {10 + 2 * 196 + 50, row1 + 40}, -1, false, 5, {402, row1}},
        {"far below the last row appends", {100, 20 * row1}, -1, false, 5, {402, row1}},
        {"right of the last column is outside", {10 + 3 * 196 + 5, 40}, -1, false, -1, {}},
        {"above the list is outside", {100, -1}, -1, false, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const GridHit hit = grid.hitTest(c.point);
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.onCell, c.onCell);
        EXPECT_EQ(hit.insertion, c.insertion);
        if (c.insertion >= 0)
            EXPECT_EQ(hit.mark, c.mark);
    }
}

TEST(GridGeometry, BandSelectsTheCellsItTouches)
{
    const GridGeometry grid = threeColumns(9, 400);
    const auto selected = [&](QPoint a, QPoint b) {
        std::vector<int> out;
        const std::vector<bool> touched = grid.touchedBy(a, b);
        for (size_t i = 0; i < touched.size(); ++i) {
            if (touched[i])
                out.push_back(int(i));
        }
        return out;
    };
    const QRect c4 = grid.cellRect(4);
    EXPECT_EQ(selected({2, 2}, c4.center()), (std::vector<int>{0, 1, 3, 4})) << "from the corner into cell 4";
    EXPECT_EQ(selected(c4.center(), {2, 2}), (std::vector<int>{0, 1, 3, 4})) << "in either direction";
    // The outline of cell 0 starts at (15, 5), so this band ends before it.
    EXPECT_EQ(selected({2, 2}, {12, 3}), std::vector<int>{}) << "margins only";
    // The band's edge lying on an outline's edge touches it.
    EXPECT_EQ(selected({c4.left() - 4, c4.top() - 2}, {c4.left(), c4.top() - 1}), std::vector<int>{})
        << "one pixel above the outline";
    EXPECT_EQ(selected({c4.left() - 4, c4.top() - 4}, {c4.left(), c4.top()}), std::vector<int>{4})
        << "corner on corner";
    // Rows far below the first page are decided as well: the whole list's geometry counts.
    const GridGeometry tall = threeColumns(300, 400);
    const QRect last = tall.cellRect(299);
    const std::vector<bool> touched = tall.touchedBy(last.center(), last.center() + QPoint(1, 1));
    EXPECT_TRUE(touched[299]);
    EXPECT_EQ(std::count(touched.begin(), touched.end(), true), 1);
}

TEST(GridGeometry, KeyTargets)
{
    const GridGeometry grid = threeColumns(10); // a page is two rows of three
    // Page keys stop at the ends, whereas Up and Down stay put when the row they aim at has no
    // such cell: Page Down from 4 aims at 10 and lands on 9, but Down from 7 also aims at 10 and
    // stays on 7.
    struct Case {
        const char *what;
        GridKey key;
        int cursor;
        int target;
    } cases[] = {
        {"page up stops at the first", GridKey::PageUp, 4, 0},
        {"page down by six", GridKey::PageDown, 2, 8},
        {"page down stops at the last", GridKey::PageDown, 4, 9},
        {"home", GridKey::Home, 7, 0},
        {"end", GridKey::End, 1, 9},
        {"left stops at the first", GridKey::Left, 0, 0},
        {"right stops at the last", GridKey::Right, 9, 9},
        {"up from the first row stays", GridKey::Up, 1, 1},
        {"up by a row", GridKey::Up, 4, 1},
        {"down past the end stays", GridKey::Down, 7, 7},
        {"down by a row", GridKey::Down, 6, 9},
        {"enter and space keep the cursor", GridKey::Stay, 5, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.keyTarget(c.key, c.cursor), c.target);
    }
    EXPECT_EQ(threeColumns(0).keyTarget(GridKey::End, 0), -1);
}

TEST(GridGeometry, ScrollingToShowACell)
{
    const int pitch = 183 + lineHeight;
    const GridGeometry grid = threeColumns(30, pitch * 2 + 50); // ten rows, 2.25 rows on screen
    EXPECT_EQ(grid.positionShowing(4, 0), 0) << "already whole on screen";
    // Item 6 is in row 2, whose lower edge is at 594; 594 - 446 = 148 is the smallest scroll that
    // shows it whole.
    EXPECT_EQ(grid.positionShowing(6, 0), 3 * pitch - (pitch * 2 + 50)) << "below: its row becomes the last";
    EXPECT_EQ(grid.positionShowing(0, 5 * pitch), 0) << "above: its row becomes the first";
    // Item 21 is in row 7; with row 6 at the top it starts 198 pixels down in a viewport of 446.
    EXPECT_EQ(grid.positionCentring(21, 0), 6 * pitch) << "far below: about in the middle";
    EXPECT_EQ(grid.positionCentring(3, 5 * pitch), pitch) << "above: at the top";
    EXPECT_EQ(grid.clampPosition(-5), 0);
    EXPECT_EQ(grid.clampPosition(1 << 30), grid.scrollMaximum());
}

TEST(InitialSearch, FindsTheNextNameCircularly)
{
    // The search begins after the cursor, wraps at the end and tries the cursor's own name last.
    // From Apricot (2) it passes 7up and finds Apple at 0.
    const QStringList names{"Apple.jpg", "banana.jpg", "Apricot.jpg", "7up.png"};
    const auto nameAt = [&](int i) { return names[i]; };
    struct Case {
        const char *what;
        int cursor;
        QChar key;
        int found;
    } cases[] = {
        {"from Apple, a finds Apricot", 0, 'a', 2},
        {"from Apricot, A wraps to Apple", 2, 'A', 0},
        {"case does not matter", 0, 'B', 1},
        {"digits too", 1, '7', 3},
        {"no cursor starts at the first", -1, 'a', 0},
        {"no match", 0, 'z', -1},
        {"the only match is the cursor itself", 1, 'b', 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(findByInitial(int(names.size()), c.cursor, c.key, nameAt), c.found);
    }
}

} // namespace
