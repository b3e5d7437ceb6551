/*
 * Checks the edits of a picture list: merging, deleting, moving, turning, changing the folder and
 * going back to a saved arrangement. Most tests fill a list with x0, x1 and so on, set the
 * selected flags directly, run one edit and compare the order and selection as strings of names.
 * Where the signals matter, a recording view and signal spies show how often and in what sequence
 * the list reports. Edits pass through editRunner when it is set, and nothing changes unless the
 * runner calls the function it is given. Items taken out of the order stay alive, which is what
 * lets a saved arrangement bring the same objects back.
 */
#include "ListTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The list starts with count items; cursor is set as given, even outside the list, and position is
// the argument of mergeFiles.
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
        // An item selected beforehand shows that the merge drops the old selection. The empty list
        // gets no positions, because selectPositions uses the result of itemAt without a null
        // check.
        selectPositions(list, c.count > 0 ? QList<int>{0} : QList<int>{});
        list.selection().setCursorIndex(c.cursor);
        EXPECT_EQ(list.mergeFiles(pathsOf({"a", "b", "c"}), QString(), c.position), 3);
        EXPECT_EQ(order(list), c.order);
        EXPECT_EQ(selectedOrder(list), "a b c");
        // The cursor is a plain index and does not follow its item: cursor 3 stands at x3 before
        // the merge and at a after it.
        EXPECT_EQ(list.selection().cursorIndex(), c.cursor) << "the cursor stays";
        EXPECT_EQ(list.itemAt(list.findFile("/pics/b.jpg"))->text.title, "b");
    }
}

TEST(ListEditing, ArrangementsPutOrderSelectionAndViewBack)
{
    ViewedList fixture(5);
    auto &[view, list] = fixture;
    selectPositions(list, {4});
    QSignalSpy counts(&list.selection(), &PictureSelection::countChanged);
    QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
    // The offset is part of an arrangement, so it has to be set before the arrangement is taken.
    list.setViewTop(40);
    const ListArrangement before = list.arrangement();
    view.calls.clear();
    list.mergeFiles(pathsOf({"a", "b", "c"}), QString(), 2);
    // The merge also changes the selection, yet the view gets this one call and no separate
    // refresh.
    EXPECT_EQ(view.calls, (QStringList{"added"}));
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 0) << "everything is deselected first";
    EXPECT_EQ(counts.at(1).at(0).toInt(), 3);
    list.setViewTop(70);
    const ListArrangement after = list.arrangement();
    PictureItem *const a = list.itemAt(2);

    // 99 belongs to neither arrangement, so the 40 and 70 shown below can only come from the saved
    // ones.
    list.setViewTop(99);
    view.calls.clear();
    list.rearrange(before);
    EXPECT_EQ(order(list), "x0 x1 x2 x3 x4");
    EXPECT_EQ(selectedOrder(list), "x4") << "the selection comes back with the order";
    EXPECT_EQ(view.calls, (QStringList{"show 40"})) << "the view returns to where the insertion was made";
    EXPECT_EQ(counts.last().at(0).toInt(), 1);
    // The item reported after going back is the one selected in that arrangement, with its
    // position there.
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(4, QString("x4")));

    list.rearrange(after);
    EXPECT_EQ(order(list), "x0 x1 a b c x2 x3 x4");
    EXPECT_EQ(selectedOrder(list), "a b c");
    EXPECT_EQ(list.itemAt(2), a) << "the same items come back";
    EXPECT_EQ(view.calls.last(), "show 70");
    EXPECT_EQ(lastSelectThumb(selects), std::make_pair(2, QString("a")));
}

TEST(ListEditing, EveryEditRunsThroughTheRunnerWhichMayRefuseIt)
{
    // Each case starts from x0 x1 x2 with x1 selected. Sorting sets no key and so reverses the
    // list; a sort by name would find it already in order, as the last case shows. Moving to 2
    // means before x2, where x1 already stands.
    const struct {
        const char *what;
        std::function<void(PictureList &)> edit;
        std::optional<ListEdit> asked; // none: the edit would change nothing and is not asked for
        const char *order;
    } cases[] = {
        {"adding", [](PictureList &l) { l.mergeFiles(pathsOf({"a"}), QString(), 0); }, ListEdit::Add, "a x0 x1 x2"},
        {"deleting", [](PictureList &l) { l.removeSelected(); }, ListEdit::Delete, "x0 x2"},
        {"moving", [](PictureList &l) { l.moveSelected(0); }, ListEdit::Move, "x1 x0 x2"},
        {"sorting", [](PictureList &l) { l.sort(Qt::AscendingOrder); }, ListEdit::Sort, "x2 x1 x0"},
        {"dropping", [](PictureList &l) { l.dropFiles({"/pics/d.jpg"}, -1); }, ListEdit::Add, "x0 x1 x2 d"},
        {"adding nothing", [](PictureList &l) { l.mergeFiles({}, QString(), 0); }, std::nullopt, ""},
        {"deleting with nothing selected",
         [](PictureList &l) {
             // The common set-up has selected x1, which would otherwise be deleted.
             l.selection().deselectAll();
             l.removeSelected();
         },
         std::nullopt, ""},
        {"moving onto the moved item", [](PictureList &l) { l.moveSelected(1); }, std::nullopt, ""},
        {"moving to where it is", [](PictureList &l) { l.moveSelected(2); }, std::nullopt, ""},
        {"sorting a sorted list",
         [](PictureList &l) {
             l.sortKey = SortKey::Name;
             l.sort(Qt::AscendingOrder);
         },
         std::nullopt, ""},
    };
    for (const auto &c : cases) {
        for (const bool run : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (run ? ", run" : ", refused"));
            PictureList list;
            fillList(list, 3);
            selectPositions(list, {1});
            QList<ListEdit> asked;
            // Installed after the list is filled, so only the edit under test can be recorded.
            list.editRunner = [&](ListEdit kind, const std::function<void()> &edit) {
                asked << kind;
                if (run)
                    edit();
            };
            c.edit(list);
            // The question is recorded whether or not the edit is then run, so the same kinds are
            // expected in both passes.
            EXPECT_EQ(asked, c.asked ? QList<ListEdit>{*c.asked} : QList<ListEdit>{});
            EXPECT_EQ(order(list), run && c.asked ? c.order : "x0 x1 x2");
        }
    }
}

TEST(ListEditing, MergeOfNothingAddsNothing)
{
    PictureList list;
    fillList(list, 2);
    // With neither paths nor a folder that exists there is nothing to add, and the result is 0.
    // The result counts added items, so the fallback to one path below gives 1.
    EXPECT_EQ(list.mergeFiles({}, QString(), -1), 0);
    EXPECT_EQ(list.mergeFiles({}, "/no/such/folder", -1), 0);
    EXPECT_EQ(list.mergeFiles(pathsOf({"a"}), "/no/such/folder", -1), 1) << "a missing folder falls back to the paths";
    EXPECT_EQ(order(list), "a x0 x1");
}

namespace {

struct DeleteCase {
    const char *what;
    QList<int> selected;
    const char *order;
    const char *nowSelected;
    // The first removed position, capped at the new last one. Deleting 1 and 3 gives 1, where x2
    // now stands; deleting 4 of five gives 3; deleting everything gives -1.
    int reportedIndex;
};

const DeleteCase deleteCases[] = {
    {"items 1 and 3: the item after the first gap is selected", {1, 3}, "x0 x2 x4", "x2", 1},
    {"the last item: the new last item is selected", {4}, "x0 x1 x2 x3", "x3", 3},
    {"the first item", {0}, "x1 x2 x3 x4", "x1", 0},
    {"everything: nothing is left to select", {0, 1, 2, 3, 4}, "", "", -1},
};

} // namespace

TEST(ListEditing, DeleteSelectsTheNextItem)
{
    for (const DeleteCase &c : deleteCases) {
        SCOPED_TRACE(c.what);
        ViewedList fixture(5);
        auto &[view, list] = fixture;
        selectPositions(list, c.selected);
        QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
        QSignalSpy counts(&list.selection(), &PictureSelection::countChanged);
        view.calls.clear();
        list.removeSelected();
        EXPECT_EQ(order(list), c.order);
        EXPECT_EQ(selectedOrder(list), c.nowSelected);
        // Changes of content and of selection are both recorded as refresh, so a single entry
        // shows that the removal and the new selection reach the view as one update.
        EXPECT_EQ(view.calls, (QStringList{"refresh"}));
        // Stops the test here if nothing was reported, because lastSelectThumb reads the last
        // signal and needs one to be there.
        ASSERT_EQ(selects.size(), 1);
        EXPECT_EQ(lastSelectThumb(selects), std::make_pair(c.reportedIndex, QString(c.nowSelected)));
        EXPECT_EQ(list.selection().selectedFile(),
                  c.reportedIndex < 0 ? QString() : "/pics/" + QString(c.nowSelected) + ".jpg");
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts.last().at(0).toInt(), c.reportedIndex < 0 ? 0 : 1);
    }
}

TEST(ListEditing, RemovedItemsStayValidUntilClear)
{
    PictureList list;
    fillList(list, 3);
    const ListArrangement before = list.arrangement();
    list.mergeFiles(pathsOf({"a", "b"}), QString(), 1);
    PictureItem *const a = list.itemAt(1);
    PictureItem *const b = list.itemAt(2);
    // Going back to the arrangement takes a and b out of the order, while x0 leaves through
    // removeSelected below, so both ways out of the list are covered.
    list.rearrange(before);
    ASSERT_EQ(list.indexOf(a), -1);
    PictureItem *const x0 = list.itemAt(0);
    selectPositions(list, {0});
    list.removeSelected();
    ASSERT_EQ(list.indexOf(x0), -1);

    // Other parts may still hold the pointers; reading them is safe until the list is cleared.
    EXPECT_EQ(a->fileName, "/pics/a.jpg");
    EXPECT_EQ(b->text.title, "b");
    EXPECT_EQ(x0->fileName, "/pics/x0.jpg");

    QSignalSpy cleared(&list, &PictureList::cleared);
    list.clear();
    EXPECT_EQ(cleared.count(), 1) << "holders of the pointers are told";
}

namespace {

struct MoveCase {
    const char *what;
    int position;
    const char *order;
};

// x1 and x3 are selected, and positions count in the order before the move. Position 4 means
// before x4, so the block ends up at index 2 once its two items have left their old places.
// Position 5 is the count and means the end.
const MoveCase moveCases[] = {
    {"onto the left half of x0", 0, "x1 x3 x0 x2 x4"},
    {"onto the right half of x1, before x2", 2, "x0 x1 x3 x2 x4"},
    {"before the last item", 4, "x0 x2 x1 x3 x4"},
    {"onto the empty space after the last cell", 5, "x0 x2 x4 x1 x3"},
    {"onto a selected item changes nothing", 3, "x0 x1 x2 x3 x4"},
    {"outside the grid changes nothing", -1, "x0 x1 x2 x3 x4"},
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
    }
}

namespace {

struct TurnCase {
    const char *what;
    int angle;
    int turns;
    int expected;
};

// A turn is 90 degrees and the result lies in 0 to 359. Ten left turns from 0 give -900; the
// remainder by 360 is -180, and adding 360 makes 180. The remainder of a negative number is
// negative in C++, so it needs that last step.
const TurnCase turnCases[] = {
    {"right from 270 wraps to 0", 270, 1, 0},
    {"left from 0 wraps to 270", 0, -1, 270},
    {"right from 90", 90, 1, 180},
    {"four turns come back", 180, 4, 180},
    {"many left turns stay in range", 0, -10, 180},
    {"an odd stored angle turns and stays in range", -45, 1, 45},
};

} // namespace

TEST(ListEditing, TurnedAnglesStayInRange)
{
    for (const TurnCase &c : turnCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureList::turnedAngle(c.angle, c.turns), c.expected);
    }
}

TEST(ListEditing, ANewUserAngleRedrawsThePicture)
{
    ViewedList fixture(2);
    auto &[view, list] = fixture;
    // Both items need a real image first: a default QImage is null, and the check for a dropped
    // thumbnail would pass without any work done.
    for (int i = 0; i < 2; ++i)
        list.itemAt(i)->thumbnail = QImage(4, 4, QImage::Format_RGB32);
    view.calls.clear();
    list.setUserAngle(list.itemAt(1), 270);
    EXPECT_EQ(list.itemAt(1)->userAngle, 270);
    EXPECT_TRUE(list.itemAt(1)->thumbnail.isNull()) << "the thumbnail is made again";
    EXPECT_FALSE(list.itemAt(0)->thumbnail.isNull());
    EXPECT_EQ(view.calls, (QStringList{"redraw x1"}));
}

TEST(ListEditing, ChangeImageDirAndReloadThumbnails)
{
    // The connections hold a pointer to the view and last as long as the list, so the view is
    // declared first and destroyed last.
    RecordingView view;
    PictureList list;
    view.follow(list);
    list.setFilePaths({"/old/a.jpg", "/elsewhere/deep/b.png"});
    ASSERT_TRUE(list.itemAt(0)->notFound);
    list.itemAt(1)->thumbnail = QImage(4, 4, QImage::Format_RGB32);

    // Only the file name is kept: /elsewhere/deep/b.png becomes /new/b.png, without its subfolder.
    // A slash at the end of the new folder is not doubled.
    list.changeImageDir("/new");
    EXPECT_EQ(list.filePaths(), (QStringList{"/new/a.jpg", "/new/b.png"}));
    list.changeImageDir("/other/");
    EXPECT_EQ(list.filePaths(), (QStringList{"/other/a.jpg", "/other/b.png"}));
    list.changeImageDir(QString());
    EXPECT_EQ(list.filePaths(), (QStringList{"/other/a.jpg", "/other/b.png"})) << "an empty folder changes nothing";

    view.calls.clear();
    list.reloadThumbnails();
    EXPECT_FALSE(list.itemAt(0)->notFound);
    EXPECT_TRUE(list.itemAt(1)->thumbnail.isNull());
    // Nothing joins the list here, but reloading is announced to the view with the same signal as
    // added items.
    EXPECT_EQ(view.calls, (QStringList{"added"}));
}
