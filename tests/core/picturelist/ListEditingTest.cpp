#include "ListTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct MergeCase {
    const char *what;
    int count;
    int cursor;
    int position;
    const char *order;
};

const MergeCase MergeCases[] = {
    {"at position 2 the block goes before the item there", 5, -1, 2, "x0 x1 a b c x2 x3 x4"},
    {"into an empty list", 0, -1, -1, "a b c"},
    {"at the count appends", 5, -1, 5, "x0 x1 x2 x3 x4 a b c"},
    {"beyond the count appends", 5, -1, 9, "x0 x1 x2 x3 x4 a b c"},
    {"-1 inserts at the cursor", 5, 3, -1, "x0 x1 x2 a b c x3 x4"},
    {"-1 without a cursor inserts at the start", 5, -1, -1, "a b c x0 x1 x2 x3 x4"},
    {"-1 with the cursor beyond the list inserts at the start", 5, 7, -1, "a b c x0 x1 x2 x3 x4"},
};

} // namespace

TEST(ListEditing, MergeInsertsOneSelectedBlock)
{
    for (const MergeCase &c : MergeCases) {
        SCOPED_TRACE(c.what);
        TCustomImgLS list;
        FillList(list, c.count);
        SelectPositions(list, c.count > 0 ? QList<int>{0} : QList<int>{});
        list.SetCursorIndex(c.cursor);
        EXPECT_EQ(list.MergeFiles(PathsOf({"a", "b", "c"}), QString(), c.position), 3);
        EXPECT_EQ(Order(list), c.order);
        EXPECT_EQ(SelectedOrder(list), "a b c");
        EXPECT_EQ(list.UndoState(), cundoMerge);
        EXPECT_EQ(list.CursorIndex(), c.cursor) << "the cursor stays";
        EXPECT_EQ(list.IdToPInfo(list.FindFile("/pics/b.jpg"))->user.Title, "b");
    }
}

TEST(ListEditing, MergeUndoAndRedoToggleTheInsertion)
{
    RecordingView view;
    TCustomImgLS list;
    list.SetView(&view);
    FillList(list, 5);
    QSignalSpy counts(&list, &TCustomImgLS::OnChangeSelection);
    view.topOffset = 40;
    view.calls.clear();
    list.MergeFiles(PathsOf({"a", "b", "c"}), QString(), 2);
    EXPECT_EQ(view.calls, (QStringList{"refresh sync", "start"}));
    EXPECT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 0) << "everything is deselected first";
    EXPECT_EQ(counts.at(1).at(0).toInt(), 3);

    view.topOffset = 99;
    view.calls.clear();
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 x2 x3 x4");
    EXPECT_EQ(view.calls, (QStringList{"show 40"})) << "the view returns to where the insertion was made";
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
    EXPECT_EQ(list.UndoState(), cundoCanRedo);

    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 a b c x2 x3 x4");
    EXPECT_EQ(SelectedOrder(list), "a b c");
    EXPECT_EQ(counts.last().at(0).toInt(), 3);
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 x2 x3 x4");
}

TEST(ListEditing, MergeOfNothingRecordsNothing)
{
    TCustomImgLS list;
    FillList(list, 2);
    EXPECT_EQ(list.MergeFiles({}, QString(), -1), 0);
    EXPECT_EQ(list.MergeFiles({}, "/no/such/folder", -1), 0);
    EXPECT_FALSE(list.CanUndo());
    EXPECT_EQ(list.MergeFiles(PathsOf({"a"}), "/no/such/folder", -1), 1) << "a missing folder falls back to the paths";
    EXPECT_EQ(Order(list), "a x0 x1");
}

namespace {

struct DeleteCase {
    const char *what;
    QList<int> selected;
    const char *order;
    const char *nowSelected;
    int reportedIndex;
};

const DeleteCase DeleteCases[] = {
    {"items 1 and 3: the item after the first gap is selected", {1, 3}, "x0 x2 x4", "x2", 1},
    {"the last item: the new last item is selected", {4}, "x0 x1 x2 x3", "x3", 3},
    {"the first item", {0}, "x1 x2 x3 x4", "x1", 0},
    {"everything: nothing is left to select", {0, 1, 2, 3, 4}, "", "", -1},
    {"nothing selected still records a step", {}, "x0 x1 x2 x3 x4", "", -1},
};

} // namespace

TEST(ListEditing, DeleteSelectsTheNextItemAndUndoBringsAllBack)
{
    for (const DeleteCase &c : DeleteCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        TCustomImgLS list;
        list.SetView(&view);
        FillList(list, 5);
        SelectPositions(list, c.selected);
        QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
        QSignalSpy counts(&list, &TCustomImgLS::OnChangeSelection);
        view.calls.clear();
        list.Delete();
        EXPECT_EQ(Order(list), c.order);
        EXPECT_EQ(SelectedOrder(list), c.nowSelected);
        EXPECT_EQ(view.calls, (QStringList{"grid", "refresh background"}));
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(LastSelectThumb(selects), std::make_pair(c.reportedIndex, QString(c.nowSelected)));
        EXPECT_EQ(list.FileName(), c.reportedIndex < 0 ? QString() : "/pics/" + QString(c.nowSelected) + ".jpg");
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts.last().at(0).toInt(), c.reportedIndex < 0 ? 0 : 1);

        list.Undo();
        EXPECT_EQ(Order(list), "x0 x1 x2 x3 x4");
        list.Undo();
        EXPECT_EQ(Order(list), c.order) << "redo";
    }
}

TEST(ListEditing, RemovedItemsStayValidUntilClear)
{
    TCustomImgLS list;
    FillList(list, 3);
    list.MergeFiles(PathsOf({"a", "b"}), QString(), 1);
    const PThumbInfo a = list.IdToPInfo(1);
    const PThumbInfo b = list.IdToPInfo(2);
    list.Undo();
    ASSERT_EQ(list.PInfoToId(a), -1);
    EXPECT_TRUE(list.DisposedItems().isEmpty()) << "a redo can still bring them back";

    // Insert, Undo, then Delete: the inserted items can never return.
    SelectPositions(list, {0});
    const PThumbInfo x0 = list.IdToPInfo(0);
    list.Delete();
    EXPECT_EQ(list.DisposedItems(), (QList<PThumbInfo>{a, b}));
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 x2");
    list.Undo();
    EXPECT_EQ(Order(list), "x1 x2");

    // Other parts may still hold the pointers; reading them is safe until the list is cleared.
    EXPECT_EQ(a->FileName, "/pics/a.jpg");
    EXPECT_EQ(b->user.Title, "b");
    EXPECT_EQ(x0->FileName, "/pics/x0.jpg");

    list.Clear(false, false);
    EXPECT_TRUE(list.DisposedItems().isEmpty());
    EXPECT_FALSE(list.CanUndo());
    list.Undo();
    EXPECT_EQ(list.Count(), 0) << "a clear forgets the undo step";
}

namespace {

struct MoveCase {
    const char *what;
    int position;
    const char *order;
    bool recorded;
};

const MoveCase MoveCases[] = {
    {"onto the left half of x0", 0, "x1 x3 x0 x2 x4", true},
    {"onto the right half of x1, before x2", 2, "x0 x1 x3 x2 x4", true},
    {"before the last item", 4, "x0 x2 x1 x3 x4", true},
    {"onto the empty space after the last cell", 5, "x0 x2 x4 x1 x3", true},
    {"onto a selected item changes nothing", 3, "x0 x1 x2 x3 x4", false},
    {"outside the grid changes nothing", -1, "x0 x1 x2 x3 x4", false},
};

} // namespace

TEST(ListEditing, MoveSelectedPlacesTheSelectionAsOneBlock)
{
    for (const MoveCase &c : MoveCases) {
        SCOPED_TRACE(c.what);
        TCustomImgLS list;
        FillList(list, 5);
        SelectPositions(list, {1, 3});
        list.MoveSelected(c.position);
        EXPECT_EQ(Order(list), c.order);
        EXPECT_EQ(SelectedOrder(list), "x1 x3");
        EXPECT_EQ(list.CanUndo(), c.recorded);
        list.Undo();
        EXPECT_EQ(Order(list), "x0 x1 x2 x3 x4");
        EXPECT_EQ(SelectedOrder(list), "x1 x3") << "selection is not undone";
    }
}

TEST(ListEditing, RefusedMoveKeepsThePreviousUndoStep)
{
    TCustomImgLS list;
    FillList(list, 5);
    SelectPositions(list, {4});
    list.Delete();
    SelectPositions(list, {1});
    list.MoveSelected(1);
    EXPECT_EQ(list.UndoState(), cundoDel);
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 x2 x3 x4");
}

TEST(ListEditing, UndoAfterSortRestoresTheRecordedOrder)
{
    TCustomImgLS list;
    FillList(list, 4);
    SelectPositions(list, {0});
    list.Delete();
    list.SortKey = ilmNone;
    list.Sort(false);
    EXPECT_EQ(Order(list), "x3 x2 x1");
    EXPECT_EQ(list.UndoState(), cundoDel) << "sorting is not recorded";
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1 x2 x3");
    list.Undo();
    EXPECT_EQ(Order(list), "x3 x2 x1") << "redo returns to the order that was undone";
}

namespace {

struct FlipCase {
    const char *what;
    int angle;
    int turns;
    int expected;
};

const FlipCase FlipCases[] = {
    {"right from 270 wraps to 0", 270, 1, 0},
    {"left from 0 wraps to 270", 0, -1, 270},
    {"right from 90", 90, 1, 180},
    {"four turns come back", 180, 4, 180},
    {"many left turns stay in range", 0, -10, 180},
    {"an odd stored angle turns and stays in range", -45, 1, 45},
};

} // namespace

TEST(ListEditing, FlipTurnsSelectedPicturesAndRedrawsThem)
{
    for (const FlipCase &c : FlipCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        TCustomImgLS list;
        list.SetView(&view);
        FillList(list, 3);
        for (int i = 0; i < 3; ++i) {
            list.IdToPInfo(i)->UserAngle = c.angle;
            list.IdToPInfo(i)->bmp = QImage(4, 4, QImage::Format_RGB32);
        }
        SelectPositions(list, {0, 2});
        view.calls.clear();
        list.Flip(c.turns);
        EXPECT_EQ(list.IdToPInfo(0)->UserAngle, c.expected);
        EXPECT_EQ(list.IdToPInfo(2)->UserAngle, c.expected);
        EXPECT_TRUE(list.IdToPInfo(2)->bmp.isNull());
        EXPECT_EQ(list.IdToPInfo(1)->UserAngle, c.angle) << "unselected items keep their angle";
        EXPECT_FALSE(list.IdToPInfo(1)->bmp.isNull());
        EXPECT_EQ(view.calls, (QStringList{"redraw x0", "redraw x2"}));
    }
}

TEST(ListEditing, ChangeImageDirAndReloadThumb)
{
    RecordingView view;
    TCustomImgLS list;
    list.SetView(&view);
    list.AssignFileLS({"/old/a.jpg", "/elsewhere/deep/b.png"});
    ASSERT_TRUE(list.IdToPInfo(0)->NotFound);
    list.IdToPInfo(1)->bmp = QImage(4, 4, QImage::Format_RGB32);

    list.ChangeImageDir("/new");
    EXPECT_EQ(list.Items(), (QStringList{"/new/a.jpg", "/new/b.png"}));
    list.ChangeImageDir("/other/");
    EXPECT_EQ(list.Items(), (QStringList{"/other/a.jpg", "/other/b.png"}));
    list.ChangeImageDir(QString());
    EXPECT_EQ(list.Items(), (QStringList{"/other/a.jpg", "/other/b.png"})) << "an empty folder changes nothing";

    QSignalSpy shown(&list, &TCustomImgLS::OnAssignedItemsShown);
    view.calls.clear();
    list.ReloadThumb();
    EXPECT_FALSE(list.IdToPInfo(0)->NotFound);
    EXPECT_TRUE(list.IdToPInfo(1)->bmp.isNull());
    EXPECT_EQ(view.calls, (QStringList{"refresh sync", "start"}));
    EXPECT_EQ(shown.size(), 1);
}
