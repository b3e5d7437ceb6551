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

const MergeCase mergeCases[] = {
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
    for (const MergeCase &c : mergeCases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        fillList(list, c.count);
        selectPositions(list, c.count > 0 ? QList<int>{0} : QList<int>{});
        list.setCursorIndex(c.cursor);
        EXPECT_EQ(list.mergeFiles(pathsOf({"a", "b", "c"}), QString(), c.position), 3);
        EXPECT_EQ(order(list), c.order);
        EXPECT_EQ(selectedOrder(list), "a b c");
        EXPECT_EQ(list.undoStep(), UndoStep::Merge);
        EXPECT_EQ(list.cursorIndex(), c.cursor) << "the cursor stays";
        EXPECT_EQ(list.itemAt(list.findFile("/pics/b.jpg"))->text.title, "b");
    }
}

TEST(ListEditing, MergeUndoAndRedoToggleTheInsertion)
{
    ViewedList fixture(5);
    auto &[view, list] = fixture;
    QSignalSpy counts(&list, &PictureList::selectionCountChanged);
    view.top = 40;
    view.calls.clear();
    list.mergeFiles(pathsOf({"a", "b", "c"}), QString(), 2);
    EXPECT_EQ(view.calls, (QStringList{"refresh sync", "start"}));
    EXPECT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 0) << "everything is deselected first";
    EXPECT_EQ(counts.at(1).at(0).toInt(), 3);

    view.top = 99;
    view.calls.clear();
    list.undo();
    EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
    EXPECT_EQ(view.calls, (QStringList{"show 40"})) << "the view returns to where the insertion was made";
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
    EXPECT_EQ(list.undoStep(), UndoStep::Redo);

    list.undo();
    EXPECT_EQ(order(list), "x0 x1 a b c x2 x3 x4");
    EXPECT_EQ(selectedOrder(list), "a b c");
    EXPECT_EQ(counts.last().at(0).toInt(), 3);
    list.undo();
    EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
}

TEST(ListEditing, MergeOfNothingRecordsNothing)
{
    PictureList list;
    fillList(list, 2);
    EXPECT_EQ(list.mergeFiles({}, QString(), -1), 0);
    EXPECT_EQ(list.mergeFiles({}, "/no/such/folder", -1), 0);
    EXPECT_FALSE(list.canUndo());
    EXPECT_EQ(list.mergeFiles(pathsOf({"a"}), "/no/such/folder", -1), 1) << "a missing folder falls back to the paths";
    EXPECT_EQ(order(list), "a x0 x1");
}

namespace {

struct DeleteCase {
    const char *what;
    QList<int> selected;
    const char *order;
    const char *nowSelected;
    int reportedIndex;
};

const DeleteCase deleteCases[] = {
    {"items 1 and 3: the item after the first gap is selected", {1, 3}, "x0 x2 x4", "x2", 1},
    {"the last item: the new last item is selected", {4}, "x0 x1 x2 x3", "x3", 3},
    {"the first item", {0}, "x1 x2 x3 x4", "x1", 0},
    {"everything: nothing is left to select", {0, 1, 2, 3, 4}, "", "", -1},
    {"nothing selected still records a step", {}, "x0 x1 x2 x3 x4", "", -1},
};

} // namespace

TEST(ListEditing, DeleteSelectsTheNextItemAndUndoBringsAllBack)
{
    for (const DeleteCase &c : deleteCases) {
        SCOPED_TRACE(c.what);
        ViewedList fixture(5);
        auto &[view, list] = fixture;
        selectPositions(list, c.selected);
        QSignalSpy selects(&list, &PictureList::itemSelected);
        QSignalSpy counts(&list, &PictureList::selectionCountChanged);
        view.calls.clear();
        list.removeSelected();
        EXPECT_EQ(order(list), c.order);
        EXPECT_EQ(selectedOrder(list), c.nowSelected);
        EXPECT_EQ(view.calls, (QStringList{"grid", "refresh background"}));
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(lastSelectThumb(selects), std::make_pair(c.reportedIndex, QString(c.nowSelected)));
        EXPECT_EQ(list.fileName(), c.reportedIndex < 0 ? QString() : "/pics/" + QString(c.nowSelected) + ".jpg");
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts.last().at(0).toInt(), c.reportedIndex < 0 ? 0 : 1);

        list.undo();
        EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
        list.undo();
        EXPECT_EQ(order(list), c.order) << "redo";
    }
}

TEST(ListEditing, RemovedItemsStayValidUntilClear)
{
    PictureList list;
    fillList(list, 3);
    list.mergeFiles(pathsOf({"a", "b"}), QString(), 1);
    PictureItem *const a = list.itemAt(1);
    PictureItem *const b = list.itemAt(2);
    list.undo();
    ASSERT_EQ(list.indexOf(a), -1);
    EXPECT_TRUE(list.disposedItems().isEmpty()) << "a redo can still bring them back";

    // Insert, Undo, then Delete: the inserted items can never return.
    selectPositions(list, {0});
    PictureItem *const x0 = list.itemAt(0);
    list.removeSelected();
    EXPECT_EQ(list.disposedItems(), (QList<PictureItem *>{a, b}));
    list.undo();
    EXPECT_EQ(order(list), "x0 x1 x2");
    list.undo();
    EXPECT_EQ(order(list), "x1 x2");

    // Other parts may still hold the pointers; reading them is safe until the list is cleared.
    EXPECT_EQ(a->fileName, "/pics/a.jpg");
    EXPECT_EQ(b->text.title, "b");
    EXPECT_EQ(x0->fileName, "/pics/x0.jpg");

    list.clear(false, false);
    EXPECT_TRUE(list.disposedItems().isEmpty());
    EXPECT_FALSE(list.canUndo());
    list.undo();
    EXPECT_EQ(list.count(), 0) << "a clear forgets the undo step";
}

namespace {

struct MoveCase {
    const char *what;
    int position;
    const char *order;
    bool recorded;
};

const MoveCase moveCases[] = {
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
    for (const MoveCase &c : moveCases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        fillList(list, 5);
        selectPositions(list, {1, 3});
        list.moveSelected(c.position);
        EXPECT_EQ(order(list), c.order);
        EXPECT_EQ(selectedOrder(list), "x1 x3");
        EXPECT_EQ(list.canUndo(), c.recorded);
        list.undo();
        EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
        EXPECT_EQ(selectedOrder(list), "x1 x3") << "selection is not undone";
    }
}

TEST(ListEditing, RefusedMoveKeepsThePreviousUndoStep)
{
    PictureList list;
    fillList(list, 5);
    selectPositions(list, {4});
    list.removeSelected();
    selectPositions(list, {1});
    list.moveSelected(1);
    EXPECT_EQ(list.undoStep(), UndoStep::Delete);
    list.undo();
    EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
}

TEST(ListEditing, UndoAfterSortRestoresTheRecordedOrder)
{
    PictureList list;
    fillList(list, 4);
    selectPositions(list, {0});
    list.removeSelected();
    list.sortKey = SortKey::None;
    list.sort(false);
    EXPECT_EQ(order(list), "x3 x2 x1");
    EXPECT_EQ(list.undoStep(), UndoStep::Delete) << "sorting is not recorded";
    list.undo();
    EXPECT_EQ(order(list), "x0 x1 x2 x3");
    list.undo();
    EXPECT_EQ(order(list), "x3 x2 x1") << "redo returns to the order that was undone";
}

namespace {

struct FlipCase {
    const char *what;
    int angle;
    int turns;
    int expected;
};

const FlipCase flipCases[] = {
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
    for (const FlipCase &c : flipCases) {
        SCOPED_TRACE(c.what);
        ViewedList fixture(3);
        auto &[view, list] = fixture;
        for (int i = 0; i < 3; ++i) {
            list.itemAt(i)->userAngle = c.angle;
            list.itemAt(i)->bmp = QImage(4, 4, QImage::Format_RGB32);
        }
        selectPositions(list, {0, 2});
        view.calls.clear();
        list.flip(c.turns);
        EXPECT_EQ(list.itemAt(0)->userAngle, c.expected);
        EXPECT_EQ(list.itemAt(2)->userAngle, c.expected);
        EXPECT_TRUE(list.itemAt(2)->bmp.isNull());
        EXPECT_EQ(list.itemAt(1)->userAngle, c.angle) << "unselected items keep their angle";
        EXPECT_FALSE(list.itemAt(1)->bmp.isNull());
        EXPECT_EQ(view.calls, (QStringList{"redraw x0", "redraw x2"}));
    }
}

TEST(ListEditing, ChangeImageDirAndReloadThumb)
{
    RecordingView view;
    PictureList list;
    list.setView(&view);
    list.setFilePaths({"/old/a.jpg", "/elsewhere/deep/b.png"});
    ASSERT_TRUE(list.itemAt(0)->notFound);
    list.itemAt(1)->bmp = QImage(4, 4, QImage::Format_RGB32);

    list.changeImageDir("/new");
    EXPECT_EQ(list.filePaths(), (QStringList{"/new/a.jpg", "/new/b.png"}));
    list.changeImageDir("/other/");
    EXPECT_EQ(list.filePaths(), (QStringList{"/other/a.jpg", "/other/b.png"}));
    list.changeImageDir(QString());
    EXPECT_EQ(list.filePaths(), (QStringList{"/other/a.jpg", "/other/b.png"})) << "an empty folder changes nothing";

    QSignalSpy shown(&list, &PictureList::itemsShown);
    view.calls.clear();
    list.reloadThumb();
    EXPECT_FALSE(list.itemAt(0)->notFound);
    EXPECT_TRUE(list.itemAt(1)->bmp.isNull());
    EXPECT_EQ(view.calls, (QStringList{"refresh sync", "start"}));
    EXPECT_EQ(shown.size(), 1);
}
