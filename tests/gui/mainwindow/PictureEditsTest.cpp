// The project's undoable edits on a picture list and a session of their own, through a QUndoStack as
// the window uses them: each step goes back to exactly what was there and forth again.
#include "mainwindow/PictureEdits.h"
#include "mainwindow/DesignEdit.h"

#include "appshell/ProjectSession.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Gives the list's order as one string of base names, so that "/pics/a.jpg" and "/pics/b.jpg" read
// "a b" and a whole order is compared at once.
QString order(const PictureList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << QFileInfo(list.fileNameAt(i)).completeBaseName();
    return names.join(u' ');
}

// A list whose edits go onto the stack as the picture commands put them there.
struct RecordedList {
    PictureList list;
    // Declared after the list so that it is destroyed first: the commands on it were made with
    // that list.
    QUndoStack stack;

    explicit RecordedList(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths << "/pics/" + name + ".jpg";
        list.setFilePaths(paths);
        // Set after the first fill, so that loading the starting pictures cannot reach the stack.
        // From here the list hands each edit over as a function, and the stack owns the command
        // wrapped around it. The lambda keeps this, so the object must stay where it was made.
        list.editRunner = [this](ListEdit, const std::function<void()> &edit) {
            stack.push(new ArrangeEdit(list, QStringLiteral("edit"), edit));
        };
    }
    // Replaces the selection by setting the flags on the items themselves. Nothing goes onto the
    // stack, so the step counts in the tests cover list edits only. The positions must exist in
    // the list.
    void select(const QList<int> &positions)
    {
        list.selection().deselectAll();
        for (int p : positions)
            list.itemAt(p)->selected = true;
    }
};

// Lets a session run without a window: a question gets Cancel, a save path comes back empty, and
// the two form functions leave the settings alone, so the gallery holds just what the test wrote
// into it.
class NoQuestionsHost : public ProjectSessionHost {
public:
    Answer ask(Msg, const QVariantList &, Buttons) override { return Answer::Cancel; }
    void showError(const QString &) override {}
    QString chooseSavePath(const QString &, const QString &) override { return {}; }
    void formToProject(GallerySettings &) override {}
    void projectToForm(const GallerySettings &) override {}
};

} // namespace

TEST(PictureEdits, ListEditsGoBackAndForthStepByStepWithTheSameItems)
{
    RecordedList recorded({"a", "b", "c", "d", "e"});
    PictureList &list = recorded.list;
    // Kept as pointers because the test asks for the same objects after undo, not for new items
    // with equal file names.
    const QList<PictureItem *> items = {list.itemAt(0), list.itemAt(1), list.itemAt(2), list.itemAt(3), list.itemAt(4)};
    QStringList orders{order(list)};
    recorded.select({1, 3});
    list.removeSelected();
    orders << order(list);
    list.mergeFiles({"/pics/new.jpg"}, QString(), 1);
    orders << order(list);
    recorded.select({0});
    // Position 3 is counted before the picture is taken out: "a new c e" has e at 3, so a lands in
    // front of e and gives "new c a e".
    list.moveSelected(3);
    orders << order(list);
    list.sortKey = SortKey::Name;
    list.sort(Qt::AscendingOrder);
    orders << order(list);
    ASSERT_EQ(orders, (QStringList{"a b c d e", "a c e", "a new c e", "new c a e", "a c e new"}));
    // One command for each of the four edits; the two calls to select add none.
    ASSERT_EQ(recorded.stack.count(), 4);

    // orders[0] is the untouched list and orders[n] the list after n edits, so the first undo,
    // from four edits to three, must match orders[3].
    for (int step = 3; step >= 0; --step) {
        recorded.stack.undo();
        EXPECT_EQ(order(list), orders[step]) << "undo to step " << step;
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.itemAt(i), items[i]) << "the deleted items come back at their places";
    // b and d were selected when they were deleted. Later the test selected another picture, so
    // undo has to restore the selection of that moment and not keep the latest one.
    EXPECT_EQ(list.selection().items(), (QList<PictureItem *>{items[1], items[3]})) << "selected as they were";
    for (int step = 1; step <= 4; ++step) {
        recorded.stack.redo();
        EXPECT_EQ(order(list), orders[step]) << "redo to step " << step;
    }
}

TEST(PictureEdits, TurnsCropsAndFoldersComeBackExactly)
{
    RecordedList recorded({"a", "b"});
    PictureList &list = recorded.list;
    QUndoStack &stack = recorded.stack;
    PictureItem *const a = list.itemAt(0);
    PictureItem *const b = list.itemAt(1);
    a->userAngle = 450; // an odd angle from an attribute line
    b->userAngle = 90;
    // One quarter turn left takes 450, which is 90 past a full circle, to 0, and 90 to 0 as well.
    // Turning back by 90 would leave a at 90, so undo needs the stored angles.
    stack.push(new TurnEdit(list, {a, b}, -1, QStringLiteral("左回転")));
    EXPECT_EQ(a->userAngle, 0);
    EXPECT_EQ(b->userAngle, 0);
    stack.undo();
    EXPECT_EQ(a->userAngle, 450) << "each picture gets its own angle back, not one turned back";
    EXPECT_EQ(b->userAngle, 90);

    b->cropRect = {10, 20, 110, 95};
    stack.push(new CropEdit(b, {30, 20, 130, 95}, QStringLiteral("画像切抜き")));
    EXPECT_EQ(b->cropRect, (Rect{30, 20, 130, 95}));
    stack.undo();
    EXPECT_EQ(b->cropRect, (Rect{10, 20, 110, 95}));

    // Written directly, past the stack, so that the pictures start in different folders. Undo must
    // then put back each picture's own path; one remembered folder would not do.
    b->fileName = "/elsewhere/b.jpg";
    stack.push(new PictureFolderEdit(list, "/moved", QStringLiteral("画像フォルダを変更")));
    EXPECT_EQ(list.filePaths(), (QStringList{"/moved/a.jpg", "/moved/b.jpg"}));
    stack.undo();
    EXPECT_EQ(list.filePaths(), (QStringList{"/pics/a.jpg", "/elsewhere/b.jpg"}));
    stack.redo();
    EXPECT_EQ(list.filePaths(), (QStringList{"/moved/a.jpg", "/moved/b.jpg"}));
}

TEST(PictureEdits, TextEditsAreNamedAfterTheirFieldsAndKeepEachPicturesOwnTexts)
{
    RecordedList recorded({"a", "b"});
    PictureItem *const a = recorded.list.itemAt(0);
    PictureItem *const b = recorded.list.itemAt(1);
    a->text.url = "http://a.example/";
    // An edit whose new text equals the present one has nothing to change, and must say so before
    // anybody pushes it.
    auto same = std::make_unique<PictureTextEdit>();
    same->add(a, a->text);
    EXPECT_FALSE(same->changesAnything());

    const struct {
        const char *what;
        std::function<void(PictureText &)> change;
        const char *name;
    } cases[] = {
        {"one field", [](PictureText &t) { t.url = "http://new.example/"; }, "URL"},
        {"several fields in the panel's order",
         [](PictureText &t) {
             // The fields are set with the banner text first, yet the expected name begins with
             // the title: the name follows the panel's order, not the order of the changes.
             t.topic = "新作";
             t.title = "Sea";
             t.description = {"line"};
         },
         "タイトル、画像説明文、バナー"},
        {"the link target", [](PictureText &t) { t.target = "_self"; }, "Target"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Read afresh for each row, since the redo at the end of a row leaves its change in place
        // and the next row starts from there.
        const PictureText aBefore = a->text;
        const PictureText bBefore = b->text;
        PictureText aAfter = aBefore;
        PictureText bAfter = bBefore;
        c.change(aAfter);
        c.change(bAfter);
        auto edit = std::make_unique<PictureTextEdit>();
        edit->add(a, aAfter);
        edit->add(b, bAfter);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.name));
        // The stack takes ownership and runs redo at once, so the edit's name is checked before
        // this and the pointer is not used afterwards.
        recorded.stack.push(edit.release());
        recorded.stack.undo();
        EXPECT_EQ(a->text.url, aBefore.url);
        EXPECT_EQ(b->text.url, bBefore.url) << "each picture has its own value back";
        EXPECT_EQ(a->text.title, aBefore.title);
        EXPECT_EQ(a->text.description, aBefore.description);
        recorded.stack.redo();
        EXPECT_EQ(a->text.topic, aAfter.topic);
        EXPECT_EQ(b->text.target, bAfter.target);
    }
}

TEST(PictureEdits, ADesignEditMovesOnlyWhatTheDialogChangedAndGivesClearedCropsBack)
{
    QTemporaryDir dir;
    ProjectSession session(ZEL_RSC_DIR, dir.path());
    NoQuestionsHost host;
    session.setHost(&host);
    GallerySettings &gallery = session.gallery();
    gallery.imageWidth = 800;
    gallery.imageHeight = 600;
    session.pictures().setFilePaths({"/pics/a.jpg", "/pics/b.jpg"});
    PictureItem *const a = session.pictures().itemAt(0);
    // 400 by 300 is 4:3, like the 800 by 600 gallery, so the crop fits the proportions the session
    // starts with.
    a->cropRect = {0, 0, 400, 300};
    session.applyAspect(false);

    GallerySettings design = gallery;
    // The height stays at 600, so the proportions go from 4:3 to 3:2 and the crop no longer fits.
    // This is what makes the edit clear it.
    design.imageWidth = 900;
    design.transitDuration = 2.5;
    design.pageTitle = "from the dialog";
    // This one is only asked and never pushed. The stack deletes its commands, so it gets one of
    // its own from the heap below.
    DesignEdit edit(session, design, QStringLiteral("設定"));
    EXPECT_TRUE(edit.changesAnything());
    EXPECT_FALSE(DesignEdit(session, gallery, QStringLiteral("設定")).changesAnything());

    QUndoStack stack;
    stack.push(new DesignEdit(session, design, QStringLiteral("設定")));
    EXPECT_EQ(gallery.imageWidth, 900);
    EXPECT_EQ(gallery.transitDuration, 2.5);
    EXPECT_EQ(a->cropRect, Rect()) << "the proportions changed";
    // Changed after the push and unknown to the edit. An undo that wrote back the whole settings
    // as they were would lose it; going field by field keeps it.
    gallery.html = "typed.html"; // a field of the window, stored meanwhile

    stack.undo();
    EXPECT_EQ(gallery.imageWidth, 800);
    EXPECT_EQ(gallery.transitDuration, 1.0);
    EXPECT_EQ(gallery.pageTitle, "ZelSlider");
    EXPECT_EQ(gallery.html, "typed.html") << "what the dialog did not change stays";
    EXPECT_EQ(a->cropRect, (Rect{0, 0, 400, 300}));
    stack.redo();
    EXPECT_EQ(gallery.imageWidth, 900);
    EXPECT_EQ(a->cropRect, Rect());
}
