/*
 * Checks how items of a picture list get selected: by step, position, range, cursor and path. The
 * selected flags live in the items, while the list also keeps a cursor index, a current file name
 * and the last reported count. These do not always change together, so the tests check them
 * separately. Calls that find no item still report a selection, with position -1 and a null item,
 * except for setFileName with an unknown path, which reports nothing.
 */
#include "ListTestSupport.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct PreNextCase {
    const char *what;
    QList<int> selected;
    int step;
    int expected;
};

// The step counts from the first selected item, and passing an end lands on the opposite end
// whatever the distance. 3 + INT_MAX does not fit in an int, so the last case guards against
// working out the new position in plain int arithmetic.
const PreNextCase preNextCases[] = {
    {"back from nothing selected gives the last item", {}, -1, 4},
    {"forward from nothing selected gives the first item", {}, 1, 0},
    {"forward past the end wraps to the first", {4}, 1, 0},
    {"back before the start wraps to the last", {0}, -1, 4},
    {"forward from the first of several selected", {2, 3}, 1, 3},
    {"a step far past the end wraps to the first", {3}, INT_MAX, 0},
};

} // namespace

TEST(ListSelection, SelectPreNextWrapsAndMakesOneSelectedItem)
{
    for (const PreNextCase &c : preNextCases) {
        SCOPED_TRACE(c.what);
        ViewedList fixture(5);
        auto &[view, list] = fixture;
        selectPositions(list, c.selected);
        QSignalSpy selects(&list, &PictureList::itemSelected);
        view.calls.clear();
        // Several items may be selected before the step; only the target is afterwards. From 2 and
        // 3, a step of 1 starts at 2 and leaves x3 alone selected.
        list.selectPreNext(c.step);
        const QString name = QString("x%1").arg(c.expected);
        EXPECT_EQ(selectedOrder(list), name);
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(lastSelectThumb(selects), std::make_pair(c.expected, name));
        EXPECT_EQ(list.fileName(), "/pics/" + name + ".jpg");
        EXPECT_EQ(view.calls, (QStringList{"refresh background"}));
    }
}

TEST(ListSelection, OutOfRangePositionsGiveNoItem)
{
    PictureList list;
    fillList(list, 3);
    selectPositions(list, {1});
    // Valid positions are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(list.selectByIndex(3), nullptr);
    EXPECT_EQ(list.selectByIndex(-1), nullptr);
    EXPECT_EQ(selectedOrder(list), "") << "the old selection is dropped anyway";

    QSignalSpy selects(&list, &PictureList::itemSelected);
    list.setCurrentIndex(7);
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString()));

    PictureList empty;
    QSignalSpy none(&empty, &PictureList::itemSelected);
    empty.selectPreNext(-1);
    empty.selectPreNext(1);
    empty.selectCursor();
    // Each of the three calls reports once even though the list is empty, so listeners learn that
    // there is no current item.
    EXPECT_EQ(none.size(), 3);
    EXPECT_EQ(lastSelectThumb(none), std::make_pair(-1, QString()));
    EXPECT_EQ(empty.cursorIndex(), -1);
}

TEST(ListSelection, SelectRangeClampsAndKeepsOthers)
{
    // Both ends are included, and x0 is selected beforehand to show that it stays. The range 7 to
    // 9 must select nothing: clamping both ends to 4 would wrongly add x4.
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
        list.selectRange(c.from, c.to);
        EXPECT_EQ(selectedOrder(list), c.selected);
    }
}

TEST(ListSelection, SelectCursorAddsTheCursorItem)
{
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
        // An index outside the list can be set; it is selectCursor that moves it to 0.
        list.setCursorIndex(c.cursor);
        QSignalSpy selects(&list, &PictureList::itemSelected);
        list.selectCursor();
        EXPECT_EQ(list.cursorIndex(), c.expectedCursor);
        EXPECT_TRUE(list.itemAt(1)->selected) << "other items stay selected";
        EXPECT_TRUE(list.itemAt(c.expectedCursor)->selected);
        // The report names the cursor's item, not the first selected one: with cursor 3, x1 is
        // selected too, yet 3 is reported.
        EXPECT_EQ(lastSelectThumb(selects).first, c.expectedCursor);
    }
}

TEST(ListSelection, FileNameSelectsByExactPath)
{
    ViewedList fixture(3);
    auto &[view, list] = fixture;
    selectPositions(list, {0, 1});
    EXPECT_EQ(list.findFile("/pics/x2.jpg"), 2);
    EXPECT_EQ(list.findFile("/pics/X2.jpg"), -1) << "paths compare case-sensitively";

    QSignalSpy selects(&list, &PictureList::itemSelected);
    QSignalSpy counts(&list, &PictureList::selectionCountChanged);
    view.calls.clear();
    list.setFileName("/pics/x2.jpg");
    EXPECT_EQ(selectedOrder(list), "x2");
    EXPECT_EQ(list.fileName(), "/pics/x2.jpg");
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(2, QString("x2")));
    ASSERT_EQ(counts.size(), 1);
    // One item ends up selected, but no second report with 1 follows, so a listener cannot take
    // this number as the final count.
    EXPECT_EQ(counts.first().at(0).toInt(), 0) << "the count is reported while deselecting";
    EXPECT_EQ(view.calls, (QStringList{"refresh background"}));

    list.setFileName("/pics/X2.jpg");
    // The current file name is emptied while x2 keeps its flag, so an empty fileName does not mean
    // that nothing is selected.
    EXPECT_EQ(list.fileName(), QString());
    EXPECT_EQ(selectedOrder(list), "x2") << "an unknown path leaves the selection alone";
    EXPECT_EQ(selects.size(), 1);
}

TEST(ListSelection, SelectAllAndCountReports)
{
    ViewedList fixture(4);
    auto &[view, list] = fixture;
    QSignalSpy counts(&list, &PictureList::selectionCountChanged);
    view.calls.clear();

    list.selectAll(true, PictureList::SelectEffect::RefreshView | PictureList::SelectEffect::ReportCount);
    EXPECT_EQ(list.countSelected(), 4);
    EXPECT_EQ(view.calls, (QStringList{"refresh sync"}));
    // All four items are already selected, so the count is 4 both times and still gets reported.
    list.selectAll(true, PictureList::SelectEffect::ReportCount);
    EXPECT_EQ(counts.size(), 2) << "a forced report even when the count did not change";
    list.selectAll(false, {});
    EXPECT_EQ(counts.size(), 2) << "no report when asked for none";

    // The last reported count is 4 and the silent deselection made it 0, so the first call
    // reports. The second finds 0 already reported and stays quiet.
    list.notifySelectionCount(false);
    list.notifySelectionCount(false);
    ASSERT_EQ(counts.size(), 3) << "an unforced report only on a change";
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
}

TEST(ListSelection, SelectThumbReportsOnlySelectedItemsOfTheList)
{
    PictureList list;
    fillList(list, 3);
    QSignalSpy selects(&list, &PictureList::itemSelected);
    list.notifySelect(list.itemAt(1));
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString())) << "an unselected item";

    const ListArrangement before = list.arrangement();
    // Merged items come in selected, and leaving the list through rearrange does not clear that
    // flag. This gives an item that is selected but has no position.
    list.mergeFiles(pathsOf({"a"}), QString(), 0);
    PictureItem *const a = list.itemAt(0);
    list.rearrange(before);
    ASSERT_TRUE(a->selected);
    list.notifySelect(a);
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(-1, QString())) << "a selected item outside the list";
    EXPECT_EQ(list.fileName(), QString());
}
