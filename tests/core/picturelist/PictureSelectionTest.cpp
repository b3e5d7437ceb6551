/*
 * Drives the selection of a picture list through each way of changing it: neighbour steps, single
 * positions, ranges, the cursor, a path and select all. Lists are filled with pictures named x0,
 * x1 and so on, so the expected selection can be written as a string of names. Signal spies and a
 * recording view then show what was reported and how often the view was refreshed. The selected
 * flags on the items, the remembered file and the reported count are separate states, and several
 * tests show them moving apart.
 */
#include "ListTestSupport.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// One step from a starting selection in a list of five; expected is the position of the one item
// selected afterwards.
struct NeighbourCase {
    const char *what;
    QList<int> selected;
    int step;
    int expected;
};

// With {2, 3} selected the step counts from the first, so 2 + 1 gives 3. In the last row 3 +
// INT_MAX does not fit in an int, so the target cannot come from a plain int sum.
const NeighbourCase neighbourCases[] = {
    {"back from nothing selected gives the last item", {}, -1, 4},
    {"forward from nothing selected gives the first item", {}, 1, 0},
    {"forward past the end wraps to the first", {4}, 1, 0},
    {"back before the start wraps to the last", {0}, -1, 4},
    {"forward from the first of several selected", {2, 3}, 1, 3},
    {"a step far past the end wraps to the first", {3}, INT_MAX, 0},
};

} // namespace

TEST(PictureSelection, SelectNeighbourWrapsAndMakesOneSelectedItem)
{
    for (const NeighbourCase &c : neighbourCases) {
        SCOPED_TRACE(c.what);
        // A new list for each case keeps one case's selection out of the next.
        ViewedList fixture(5);
        auto &[view, list] = fixture;
        selectPositions(list, c.selected);
        QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
        // Drops the calls recorded during the setup, so the single refresh expected below belongs
        // to selectNeighbour alone.
        view.calls.clear();
        list.selection().selectNeighbour(c.step);
        const QString name = QString("x%1").arg(c.expected);
        EXPECT_EQ(selectedOrder(list), name);
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(lastSelectThumb(selects), std::make_pair(c.expected, name));
        EXPECT_EQ(list.selection().selectedFile(), "/pics/" + name + ".jpg");
        EXPECT_EQ(view.calls, (QStringList{"refresh"}));
    }
}

TEST(PictureSelection, OutOfRangePositionsGiveNoItem)
{
    PictureList list;
    fillList(list, 3);
    selectPositions(list, {1});
    // A position outside the list returns null but still clears what was selected, so a caller
    // cannot use it as a harmless probe.
    EXPECT_EQ(list.selection().selectOnly(3), nullptr);
    EXPECT_EQ(list.selection().selectOnly(-1), nullptr);
    EXPECT_EQ(selectedOrder(list), "") << "the old selection is dropped anyway";

    QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
    // Position 7 of three items is reported as -1, not as the number passed in.
    list.selection().setCurrentIndex(7);
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString()));

    PictureList empty;
    QSignalSpy none(&empty.selection(), &PictureSelection::itemSelected);
    empty.selection().selectNeighbour(-1);
    empty.selection().selectNeighbour(1);
    empty.selection().selectCursor();
    // Each of the three calls signals even on an empty list, so a listener always hears that
    // nothing is selected.
    EXPECT_EQ(none.size(), 3);
    EXPECT_EQ(lastSelectThumb(none), std::make_pair(-1, QString()));
    EXPECT_EQ(empty.selection().cursorIndex(), -1);
}

TEST(PictureSelection, SelectRangeClampsAndKeepsOthers)
{
    // Item x0 is selected beforehand and must stay selected in every row. The range 3 to 99 ends
    // at x4, but 7 to 9 must add nothing: pulling both of its ends into the list would wrongly
    // select x4.
    const struct {
        const char *what;
        int from, to;
        const char *selected;
    } cases[] = {
        {"either order", 4, 2, "x0 x2 x3 x4"},
        {"clamped below", -3, 1, "x0 x1"},
        {"clamped above", 3, 99, "x0 x3 x4"},
        {"wholly outside", 7, 9, "x0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        fillList(list, 5);
        selectPositions(list, {0});
        list.selection().selectRange(c.from, c.to);
        EXPECT_EQ(selectedOrder(list), c.selected);
    }
}

TEST(PictureSelection, SelectCursorAddsTheCursorItem)
{
    // Both -1 and 8 are no valid cursor in a list of five and lead to item 0, which is then
    // selected beside x1.
    const struct {
        const char *what;
        int cursor;
        int expectedCursor;
    } cases[] = {
        {"the cursor's item", 3, 3},
        {"no cursor moves it to the first item", -1, 0},
        {"a cursor beyond the list counts as none", 8, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        fillList(list, 5);
        selectPositions(list, {1});
        list.selection().setCursorIndex(c.cursor);
        QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
        list.selection().selectCursor();
        EXPECT_EQ(list.selection().cursorIndex(), c.expectedCursor);
        EXPECT_TRUE(list.itemAt(1)->selected) << "other items stay selected";
        EXPECT_TRUE(list.itemAt(c.expectedCursor)->selected);
        EXPECT_EQ(lastSelectThumb(selects).first, c.expectedCursor);
    }
}

TEST(PictureSelection, SelectFileSelectsByExactPath)
{
    ViewedList fixture(3);
    auto &[view, list] = fixture;
    selectPositions(list, {0, 1});
    EXPECT_EQ(list.findFile("/pics/x2.jpg"), 2);
    EXPECT_EQ(list.findFile("/pics/X2.jpg"), -1) << "paths compare case-sensitively";

    // The spies start after the setup, so they count only what selectFile sends.
    QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
    QSignalSpy counts(&list.selection(), &PictureSelection::countChanged);
    view.calls.clear();
    list.selection().selectFile("/pics/x2.jpg");
    EXPECT_EQ(selectedOrder(list), "x2");
    EXPECT_EQ(list.selection().selectedFile(), "/pics/x2.jpg");
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(2, QString("x2")));
    // The two old items are deselected first, which reports 0. Selecting x2 afterwards sends no
    // count of its own.
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().at(0).toInt(), 0) << "the count is reported while deselecting";
    EXPECT_EQ(view.calls, (QStringList{"refresh"}));

    // With an unknown path the remembered file becomes empty while x2 stays selected, and no
    // further itemSelected is sent. Code that needs the selected items must therefore not rely on
    // selectedFile alone.
    list.selection().selectFile("/pics/X2.jpg");
    EXPECT_EQ(list.selection().selectedFile(), QString());
    EXPECT_EQ(selectedOrder(list), "x2") << "an unknown path leaves the selection alone";
    EXPECT_EQ(selects.size(), 1);
}

TEST(PictureSelection, SelectAllAndCountReports)
{
    ViewedList fixture(4);
    auto &[view, list] = fixture;
    QSignalSpy counts(&list.selection(), &PictureSelection::countChanged);
    view.calls.clear();

    list.selection().selectAll();
    EXPECT_EQ(list.selection().count(), 4);
    EXPECT_EQ(view.calls, (QStringList{"refresh"}));
    list.selection().reportCount();
    // The first report came from selectAll, the second from reportCount with the count still at 4.
    EXPECT_EQ(counts.size(), 2) << "a report even when the count did not change";
    list.selection().deselectAll();
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(view.calls.size(), 1) << "deselecting leaves the view to the caller";

    // Writing the flag directly reports nothing. The next reportCountChange finds 1 against the
    // last reported 0 and signals, and the calls after it find no difference.
    list.itemAt(1)->selected = true;
    list.selection().reportCountChange();
    list.selection().reportCountChange();
    ASSERT_EQ(counts.size(), 4) << "a change is reported once";
    EXPECT_EQ(counts.last().at(0).toInt(), 1);
    list.selection().reportCountChange();
    EXPECT_EQ(counts.size(), 4) << "no change, no report";
}

TEST(PictureSelection, ReportItemReportsOnlySelectedItemsOfTheList)
{
    PictureList list;
    fillList(list, 3);
    QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
    list.selection().reportItem(list.itemAt(1));
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString())) << "an unselected item";

    // The arrangement is taken before "a" is merged in at position 0. Going back to it removes the
    // item from the list while the item itself stays alive and selected, which is the state this
    // check needs.
    const ListArrangement before = list.arrangement();
    list.mergeFiles(pathsOf({"a"}), QString(), 0);
    PictureItem *const a = list.itemAt(0);
    list.rearrange(before);
    ASSERT_TRUE(a->selected);
    list.selection().reportItem(a);
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString())) << "a selected item outside the list";
    EXPECT_EQ(list.selection().selectedFile(), QString());
}
