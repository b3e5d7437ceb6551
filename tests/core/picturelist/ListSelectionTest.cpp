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

const PreNextCase PreNextCases[] = {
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
    for (const PreNextCase &c : PreNextCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        TCustomImgLS list;
        list.SetView(&view);
        FillList(list, 5);
        SelectPositions(list, c.selected);
        QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
        view.calls.clear();
        list.SelectPreNext(c.step);
        const QString name = QString("x%1").arg(c.expected);
        EXPECT_EQ(SelectedOrder(list), name);
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(LastSelectThumb(selects), std::make_pair(c.expected, name));
        EXPECT_EQ(list.FileName(), "/pics/" + name + ".jpg");
        EXPECT_EQ(view.calls, (QStringList{"refresh background"}));
    }
}

TEST(ListSelection, OutOfRangePositionsGiveNoItem)
{
    TCustomImgLS list;
    FillList(list, 3);
    SelectPositions(list, {1});
    EXPECT_EQ(list.SelectByIndex(3), nullptr);
    EXPECT_EQ(list.SelectByIndex(-1), nullptr);
    EXPECT_EQ(SelectedOrder(list), "") << "the old selection is dropped anyway";

    QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
    list.SetItemIndex(7);
    EXPECT_EQ(LastSelectThumb(selects), std::make_pair(-1, QString()));

    TCustomImgLS empty;
    QSignalSpy none(&empty, &TCustomImgLS::OnSelectThumb);
    empty.SelectPreNext(-1);
    empty.SelectPreNext(1);
    empty.SelectCursor();
    EXPECT_EQ(none.size(), 3);
    EXPECT_EQ(LastSelectThumb(none), std::make_pair(-1, QString()));
    EXPECT_EQ(empty.CursorIndex(), -1);
}

TEST(ListSelection, SelectRangeClampsAndKeepsOthers)
{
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
        TCustomImgLS list;
        FillList(list, 5);
        SelectPositions(list, {0});
        list.SelectRange(c.from, c.to);
        EXPECT_EQ(SelectedOrder(list), c.selected);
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
        TCustomImgLS list;
        FillList(list, 5);
        SelectPositions(list, {1});
        list.SetCursorIndex(c.cursor);
        QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
        list.SelectCursor();
        EXPECT_EQ(list.CursorIndex(), c.expectedCursor);
        EXPECT_TRUE(list.IdToPInfo(1)->Selected) << "other items stay selected";
        EXPECT_TRUE(list.IdToPInfo(c.expectedCursor)->Selected);
        EXPECT_EQ(LastSelectThumb(selects).first, c.expectedCursor);
    }
}

TEST(ListSelection, FileNameSelectsByExactPath)
{
    RecordingView view;
    TCustomImgLS list;
    list.SetView(&view);
    FillList(list, 3);
    SelectPositions(list, {0, 1});
    EXPECT_EQ(list.FindFile("/pics/x2.jpg"), 2);
    EXPECT_EQ(list.FindFile("/pics/X2.jpg"), -1) << "paths compare case-sensitively";

    QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
    QSignalSpy counts(&list, &TCustomImgLS::OnChangeSelection);
    view.calls.clear();
    list.SetFileName("/pics/x2.jpg");
    EXPECT_EQ(SelectedOrder(list), "x2");
    EXPECT_EQ(list.FileName(), "/pics/x2.jpg");
    EXPECT_EQ(LastSelectThumb(selects), std::make_pair(2, QString("x2")));
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().at(0).toInt(), 0) << "the count is reported while deselecting";
    EXPECT_EQ(view.calls, (QStringList{"refresh background"}));

    list.SetFileName("/pics/X2.jpg");
    EXPECT_EQ(list.FileName(), QString());
    EXPECT_EQ(SelectedOrder(list), "x2") << "an unknown path leaves the selection alone";
    EXPECT_EQ(selects.size(), 1);
}

TEST(ListSelection, SelectAllAndCountReports)
{
    RecordingView view;
    TCustomImgLS list;
    list.SetView(&view);
    FillList(list, 4);
    QSignalSpy counts(&list, &TCustomImgLS::OnChangeSelection);
    view.calls.clear();

    list.SelectALL(true, true, false);
    EXPECT_EQ(list.CountSelected(), 4);
    EXPECT_EQ(view.calls, (QStringList{"refresh sync"}));
    list.SelectALL(true, false, false);
    EXPECT_EQ(counts.size(), 2) << "a forced report even when the count did not change";
    list.SelectALL(false, false, true);
    EXPECT_EQ(counts.size(), 2) << "no report when asked for none";

    list.NotifySelectionCount(false);
    list.NotifySelectionCount(false);
    ASSERT_EQ(counts.size(), 3) << "an unforced report only on a change";
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
}

TEST(ListSelection, SelectThumbReportsOnlySelectedItemsOfTheList)
{
    TCustomImgLS list;
    FillList(list, 3);
    QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
    list.NotifySelect(list.IdToPInfo(1));
    EXPECT_EQ(LastSelectThumb(selects), std::make_pair(-1, QString())) << "an unselected item";

    list.MergeFiles(PathsOf({"a"}), QString(), 0);
    const PThumbInfo a = list.IdToPInfo(0);
    list.Undo();
    ASSERT_TRUE(a->Selected);
    list.NotifySelect(a);
    EXPECT_EQ(LastSelectThumb(selects), std::make_pair(-1, QString())) << "a selected item outside the list";
    EXPECT_EQ(list.FileName(), QString());
}
