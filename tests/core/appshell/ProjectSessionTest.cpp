// The project workflow's rules on a session whose window is a script: every question must be
// expected (key and answer), and the window's project fields are plain values.
#include "appshell/ProjectSession.h"
#include "appshell/ProjectHistory.h"
#include "base/AtomicFile.h"
#include "build/MessageCatalogue.h"
#include "build/ProjectCompanion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

using Answer = ProjectSessionHost::Answer;

// Stands in for the window and the user. Questions are answered from the front of script, errors
// and dialog proposals are recorded for the test to inspect, and the form is copied to and from
// the project as the session asks for it.
class ScriptedWindow : public ProjectSessionHost {
public:
    struct Question {
        // The number of a Msg value; ask() compares it with the key it is given.
        int key;
        Answer answer;
    };
    // What the window's controls hold.
    struct Form {
        QString html = "index.html";
        QString styleSheet = "style.css";
        QString title = "ZelSlider";
        int identifier = 1;
        QStringList description;
        QString outFolder;
    };

    // Runs when the fixture is destroyed, so a question that never came fails the test even if all
    // its other expectations held.
    ~ScriptedWindow() override { EXPECT_TRUE(script.empty()) << script.size() << " expected questions were not asked"; }

    Answer ask(Msg key, const QVariantList &args, Buttons) override
    {
        // Recorded before the script is consulted, so that an unexpected question appears in the
        // list and in the failure text as well.
        asked << formatMessage(key, args);
        // Calling front() on an empty deque is undefined, so an unexpected question is reported as
        // a failure and answered with Cancel, which lets the test run on.
        if (script.empty()) {
            ADD_FAILURE() << "unexpected question " << int(key) << ": " << asked.last().toStdString();
            return Answer::Cancel;
        }
        const Question next = script.front();
        script.pop_front();
        // A wrong key is a failure, but the scripted answer is still returned and the remaining
        // questions keep their places.
        EXPECT_EQ(int(key), next.key);
        return next.answer;
    }
    void showError(const QString &text) override { errors << text; }
    QString chooseSavePath(const QString &folder, const QString &name) override
    {
        // Folder and name are what the session proposes; they are kept even when savePath is
        // empty, which stands for a cancelled dialog.
        dialogFolder = folder;
        dialogName = name;
        return savePath;
    }
    // Copies everything in the form except outFolder, so a test that needs an output folder sets
    // it on session.gallery().
    void formToProject(GallerySettings &gallery) override
    {
        gallery.html = form.html;
        gallery.styleSheet = form.styleSheet;
        gallery.pageTitle = form.title;
        gallery.slideIdentifier = form.identifier;
        gallery.descriptions = form.description;
    }
    void projectToForm(const GallerySettings &gallery) override
    {
        // The values are assigned by position, so their order must match the declaration order in
        // Form. Swapping two QString fields there would still compile.
        form = {gallery.html,         gallery.styleSheet, gallery.pageTitle, gallery.slideIdentifier,
                gallery.descriptions, gallery.outFolder};
    }
    void aspectApplied(QSize picture, QSize, bool cleared) override
    {
        cropSize = picture;
        cropsCleared = cleared;
    }

    std::deque<Question> script;
    QStringList asked;
    QStringList errors;
    QString savePath; // the save dialog's answer
    QString dialogFolder;
    QString dialogName;
    Form form;
    QSize cropSize;
    bool cropsCleared = false;
};

class ProjectSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(documents());
        session.setHost(&window);
        session.setHistory(&history);
        // A fixed day makes the proposed names predictable: they end in _20240131.
        session.setClock([] { return QDate(2024, 1, 31); });
    }

    QString documents() const { return dir.filePath("Documents/"); }

    // A picture file (its contents do not matter to the workflow) as the list writes its line.
    QString pictureLine(const QString &name) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        PictureList list;
        // The line takes a round trip through a PictureList, so the caller gets it in the form in
        // which the list itself writes lines.
        list.setPictureLines({path + QChar(0x19)});
        return list.pictureLines().value(0);
    }

    // A project file as another session would have saved it.
    QString makeProject(const QString &name, int pictures, const QStringList &description = {},
                        const QString &outFolder = {})
    {
        // Built from its own GallerySettings, so the session under test is not touched. The
        // pictures are named after the project: "a.zel" with two pictures has a.zel-0.jpg and
        // a.zel-1.jpg beside it.
        GallerySettings project;
        for (int i = 0; i < pictures; ++i)
            project.pictureLines << pictureLine(QStringLiteral("%1-%2.jpg").arg(name).arg(i));
        project.descriptions = description;
        project.outFolder = outFolder;
        project.imageWidth = 720;
        project.imageHeight = 300;
        // An unusual value on purpose: OpeningBOverAShowsNothingOfA looks for 4.5 to see whether
        // it is carried over into the next project.
        project.slideshowInterval = 4.5;
        const QString path = dir.filePath(name);
        project.saveToFile(path);
        return path;
    }

    QByteArray bytesOf(const QString &path) const
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, which then differs from the saved
        // bytes in a comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first because the session's initialiser already asks it for a path; being first, it
    // is also destroyed last, after the members that use its folder.
    QTemporaryDir dir;
    ProjectSession session{ZEL_RSC_DIR, dir.filePath("Documents/")};
    ProjectHistory history;
    ScriptedWindow window;
};

} // namespace

TEST_F(ProjectSessionTest, SaveAsProposesAFileNameFromTheTitle)
{
    // The temporary QFile closes at the end of the statement and leaves an empty file behind,
    // which forces the "taken" case to the suffix _0.
    QFile(dir.filePath("Documents/taken_20240131.zel")).open(QIODevice::WriteOnly);
    const struct {
        const char *what, *title, *expected;
    } cases[] = {
        {"forbidden characters become _", "a/b", "a_b_20240131.zel"},
        {"dots stay", "v1.2", "v1.2_20240131.zel"},
        {"an existing file is never proposed", "taken", "taken_20240131_0.zel"},
        {"blanks only: the default name", " \u3000 ", "新しいプロジェクト_20240131.zel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProjectSession::proposedFileName(QString::fromUtf8(c.title), QDate(2024, 1, 31), documents()),
                  QString::fromUtf8(c.expected));
    }
    // Ties the literal in the table to the message catalogue: if the catalogue text changes, this
    // line shows why the blank title case fails.
    EXPECT_EQ(messageText(Msg::NewProjectName) + "_20240131.zel", "新しいプロジェクト_20240131.zel");
}

TEST_F(ProjectSessionTest, SaveAsStartsInTheProjectOrOutputOrDocumentFolder)
{
    // One picture is needed, because saving a project without pictures asks whether to delete it.
    session.pictures().setPictureLines({pictureLine("p.jpg")});
    window.form.title = "Trip";
    const QString out = dir.filePath("out");
    QDir().mkpath(out);

    // This folder is never created, so the dialog has to fall back to the documents folder.
    session.gallery().outFolder = dir.filePath("gone/");
    EXPECT_FALSE(session.saveProjectAs()) << "cancelled";
    EXPECT_EQ(window.dialogFolder, documents()) << "an output folder that does not exist";
    EXPECT_EQ(window.dialogName, "Trip_20240131.zel") << "the title as the window shows it";

    session.gallery().outFolder = out + "/";
    window.savePath = out + "/mine.zel";
    ASSERT_TRUE(session.saveProjectAs());
    EXPECT_EQ(window.dialogFolder, out + "/");
    EXPECT_EQ(session.path(), out + "/mine.zel");
    EXPECT_EQ(history.lines(), QStringList({out + "/mine.zel|1"}));

    // An empty answer cancels the dialog again. This time the session has a path, which takes
    // precedence over the output folder and the title for the proposal.
    window.savePath.clear();
    EXPECT_FALSE(session.saveProjectAs());
    EXPECT_EQ(window.dialogFolder, out) << "a saved project: its own folder and name";
    EXPECT_EQ(window.dialogName, "mine.zel");
    EXPECT_EQ(session.path(), out + "/mine.zel") << "cancelling changes nothing";

    // The options kept beside the project go with it to the new name.
    writeFileAtomically(ProjectCompanion::pathOf(out + "/mine.zel"), R"({"format": 1, "hidpi": true})");
    window.savePath = out + "/copy.zel";
    ASSERT_TRUE(session.saveProjectAs());
    QString warning;
    EXPECT_EQ(ProjectCompanion::load(out + "/copy.zel", warning).hidpi, true);
    EXPECT_TRUE(QFile::exists(ProjectCompanion::pathOf(out + "/mine.zel"))) << "Save As copies";
}

TEST_F(ProjectSessionTest, SaveOfASavedProjectRewritesItAndPutsItOnTop)
{
    const QString project = makeProject("a.zel", 2);
    // The count 9 is deliberately stale and other.zel is added later. Saving has to correct the
    // count to 2 and bring the project to the top without creating a second entry.
    history.add(project, 9);
    history.add(dir.filePath("other.zel"), 1);
    ASSERT_TRUE(session.openProject(project, false));
    // With the file gone, its reappearance proves that save() really wrote, though no field was
    // edited.
    QFile::remove(project);
    EXPECT_TRUE(session.save()) << "no question: the file is written even when nothing changed";
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_EQ(history.lines().first(), project + "|2");
    EXPECT_EQ(history.size(), 2);
}

TEST_F(ProjectSessionTest, TheEditsAreCleanWhereTheProjectWasSavedAndGoWithItsPictures)
{
    ASSERT_TRUE(session.openProject(makeProject("a.zel", 2), false));
    QUndoStack &edits = session.edits();
    // Plain QUndoCommands do nothing when undone or redone; just the position in the stack matters
    // here.
    edits.push(new QUndoCommand("first"));
    edits.push(new QUndoCommand("second"));
    EXPECT_FALSE(edits.isClean());
    // Saving marks the current position, 2, as clean. Undo moves to 1, which is not clean, and
    // redo returns to 2.
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(edits.isClean());
    edits.undo();
    EXPECT_FALSE(edits.isClean()) << "one step before the saved state";
    edits.redo();
    EXPECT_TRUE(edits.isClean()) << "back at the saved state";

    // The stack now stands at 3 with the clean mark at 2; a failed save must not move the mark.
    edits.push(new QUndoCommand("third"));
    const QString blocked = dir.filePath("blocked.zel");
    QDir().mkpath(blocked + "/inside");
    EXPECT_FALSE(session.saveProjectCheck(blocked, true));
    EXPECT_FALSE(edits.isClean()) << "a failed write saved nothing";
    EXPECT_EQ(window.errors.size(), 1);

    // With false as second argument the project is left without a question, in spite of the
    // unsaved step.
    ASSERT_TRUE(session.openProject(makeProject("b.zel", 1), false));
    EXPECT_EQ(edits.count(), 0) << "the steps pointed at the pictures of the project left";
    EXPECT_TRUE(edits.isClean());
    edits.push(new QUndoCommand("fourth"));
    // The list is cleared directly, not through openProject(), so the stack has to follow the list
    // itself. Steps left over would refer to pictures that are gone.
    session.pictures().clear();
    EXPECT_EQ(edits.count(), 0) << "whatever empties the list empties the edits";
}

TEST_F(ProjectSessionTest, LeavingAChangedProjectAsksToSave)
{
    const QString project = makeProject("a.zel", 2);
    ASSERT_TRUE(session.openProject(project, false));
    const QByteArray saved = bytesOf(project);
    // The change exists in the form alone, so the session has to fetch the form's values before it
    // can tell that the project differs from its file.
    window.form.title = "changed";

    window.script = {{9, Answer::Cancel}};
    // An empty path means a new project. The call returns false both when it is cancelled and when
    // the new project is made, so the picture count is what tells the two apart.
    EXPECT_FALSE(session.openProject(QString(), true)) << "Cancel stops the new project";
    EXPECT_EQ(session.pictureCount(), 2);
    EXPECT_EQ(window.asked.last(), formatMessage(Msg::ProjectChangedSave, {"a.zel"}));

    window.script = {{9, Answer::No}};
    EXPECT_FALSE(session.openProject(QString(), true));
    EXPECT_EQ(session.pictureCount(), 0) << "No: a new project without saving";
    EXPECT_EQ(bytesOf(project), saved);
    EXPECT_EQ(session.path(), "");
}

TEST_F(ProjectSessionTest, WritingAfterTheQuestionRefreshesTheHistoryCount)
{
    const QString project = makeProject("a.zel", 2);
    history.add(project, 2);
    ASSERT_TRUE(session.openProject(project, false));
    // Two pictures become three, which is the count the history must show once Yes has written the
    // file.
    session.pictures().setPictureLines(session.pictures().pictureLines() << pictureLine("third.jpg"));
    window.script = {{9, Answer::Yes}};
    EXPECT_FALSE(session.openProject(QString(), true));
    EXPECT_EQ(history.lines(), QStringList({project + "|3"}));
}

TEST_F(ProjectSessionTest, ReopeningTheCurrentProject)
{
    const QString project = makeProject("a.zel", 2);
    ASSERT_TRUE(session.openProject(project, false));
    const QByteArray saved = bytesOf(project);
    // Emptied in memory while the file still lists two pictures, so the count tells the edited
    // state, 0, from the reloaded one, 2.
    session.pictures().setPictureLines({});

    // Reopening the project that is already open asks up to two questions: 11 comes first, and its
    // No leads to 12, where Yes throws the edits away.
    window.script = {{11, Answer::No}, {12, Answer::No}};
    EXPECT_FALSE(session.openProject(project, true));
    EXPECT_EQ(session.pictureCount(), 0) << "No, then No: the edits stay";

    window.script = {{11, Answer::No}, {12, Answer::Yes}};
    EXPECT_TRUE(session.openProject(project, true));
    EXPECT_EQ(session.pictureCount(), 2) << "reloaded from disk";
    EXPECT_EQ(bytesOf(project), saved) << "without saving";
    // The list of questions runs on over both rounds; index 1 is the second question of the first
    // round.
    EXPECT_EQ(window.asked.at(1), formatMessage(Msg::ReopenDiscardingChanges, {"a.zel"}));
}

TEST_F(ProjectSessionTest, SavingAProjectWithoutPicturesOffersToDeleteIt)
{
    const QString project = makeProject("a.zel", 1);
    history.add(project, 1);
    ASSERT_TRUE(session.openProject(project, false));
    session.pictures().setPictureLines({});

    window.script = {{10, Answer::No}};
    EXPECT_FALSE(session.save()) << "No stops the save";
    EXPECT_TRUE(QFile::exists(project));

    // Yes removes the file, its history entry and the session's path. save() returns true here
    // although nothing was written.
    window.script = {{10, Answer::Yes}};
    EXPECT_TRUE(session.save());
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_EQ(history.size(), 0);
    EXPECT_EQ(session.path(), "") << "an unsaved new project";

    session.setDeveloperMode(true);
    // The deletion above cleared the path, so it is set again. The script is empty by now, and a
    // question would fail the test.
    session.setPath(project);
    EXPECT_TRUE(session.save()) << "developer mode saves an empty project without asking";
    EXPECT_TRUE(QFile::exists(project));
}

TEST_F(ProjectSessionTest, OpeningBOverAShowsNothingOfA)
{
    const QString a = makeProject("a.zel", 3, {"about A"}, dir.filePath("galleryA/"));
    // Because the file says nothing about these fields, a load that merely overwrites what it
    // finds would leave A's values standing, such as the interval 4.5 where 0 is expected.
    GallerySettings sparse; // a file that leaves out every empty text and list and zero real
    sparse.transitDuration = 0;
    sparse.styleSheet.clear();
    const QString b = dir.filePath("b.zel");
    sparse.saveToFile(b);

    ASSERT_TRUE(session.openProject(a, false));
    EXPECT_EQ(session.gallery().slideshowInterval, 4.5);
    EXPECT_EQ(window.form.description, QStringList({"about A"}));
    // Passing true allows questions, but the script is empty: A matches its file, so none may
    // come.
    ASSERT_TRUE(session.openProject(b, true)) << "A is unchanged on disk: saved again without a question";
    const GallerySettings &g = session.gallery();
    EXPECT_EQ(g.descriptions, QStringList());
    EXPECT_EQ(g.outFolder, "") << "a build would otherwise overwrite A's gallery";
    EXPECT_EQ(g.styleSheet, "");
    EXPECT_EQ(g.transitDuration, 0.0);
    EXPECT_EQ(g.slideshowInterval, 0.0);
    EXPECT_EQ(window.form.description, QStringList());
    EXPECT_EQ(window.form.outFolder, "");
    EXPECT_EQ(session.pictureCount(), 0);
    EXPECT_EQ(session.path(), b);
}

TEST_F(ProjectSessionTest, AFileThatCannotBeReadChangesNothing)
{
    const QString a = makeProject("a.zel", 2, {"about A"});
    QFile broken(dir.filePath("broken.zel"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes; without it QByteArray would stop
    // at the first one.
    broken.write(QByteArray("\xFF\x0A\x00TCOMZELCSS1\x00\x30\x10\x00\x00\x00\x00TPFX", 25));
    broken.close();

    ASSERT_TRUE(session.openProject(a, false));
    EXPECT_FALSE(session.openProject(broken.fileName(), true));
    EXPECT_EQ(window.errors, QStringList({"[Err] " + broken.fileName() + ": ストリーム形式が無効です"}));
    // Returns false like the unreadable file but adds no error, so the list keeps its single
    // entry.
    EXPECT_FALSE(session.openProject(dir.filePath("missing.zel"), true));
    EXPECT_EQ(window.errors.size(), 1) << "a missing file is not reported";
    EXPECT_EQ(session.path(), a);
    EXPECT_EQ(session.pictureCount(), 2);
    EXPECT_EQ(window.form.description, QStringList({"about A"}));
    // Had the failed load emptied the picture list, this save would ask whether to delete A, and
    // the empty script would turn that into a failure.
    EXPECT_TRUE(session.saveProjectCheck(session.path(), false)) << "no question, least of all to delete A";
    EXPECT_TRUE(QFile::exists(a));
}

TEST_F(ProjectSessionTest, AFailedWriteStopsWhatAsked)
{
    const QString a = makeProject("a.zel", 2);
    ASSERT_TRUE(session.openProject(a, false));
    // A folder in place of the file cannot be replaced by a file.
    const QString blocked = dir.filePath("blocked.zel");
    QDir().mkpath(blocked + "/inside");
    window.savePath = blocked;
    EXPECT_FALSE(session.saveProjectAs());
    EXPECT_EQ(session.path(), a) << "save as keeps the old path";
    ASSERT_EQ(window.errors.size(), 1);
    EXPECT_TRUE(window.errors.first().startsWith("[Err] "));

    // Setting the path directly points the next save at the blocked folder while A's pictures stay
    // loaded.
    session.setPath(blocked);
    window.form.title = "changed";
    // Yes starts the save, the save fails, and openProject() must give up before it clears
    // anything.
    window.script = {{9, Answer::Yes}};
    EXPECT_FALSE(session.openProject(QString(), true)) << "the new project waits for a successful save";
    EXPECT_EQ(session.pictureCount(), 2);
    EXPECT_EQ(session.path(), blocked);
}

TEST_F(ProjectSessionTest, NewProjectStartsEmpty)
{
    const QString a = makeProject("a.zel", 2, {"about A"}, dir.filePath("galleryA/"));
    ASSERT_TRUE(session.openProject(a, false));
    window.form.title = "My title";
    // Returns false although the new project is made, so the result is checked through the form,
    // the list and the path.
    EXPECT_FALSE(session.openProject(QString(), false));
    EXPECT_EQ(window.form.description, QStringList());
    EXPECT_EQ(window.form.outFolder, "");
    EXPECT_EQ(window.form.title, "My title") << "the output names and the title stay";
    EXPECT_EQ(session.pictureCount(), 0);
    EXPECT_EQ(session.edits().count(), 0);
    EXPECT_EQ(session.path(), "");

    session.pictures().setPictureLines({pictureLine("p.jpg")});
    // Without a path the question is number 8, not the 9 asked for a changed project that has a
    // file.
    window.script = {{8, Answer::Cancel}};
    EXPECT_FALSE(session.openProject(a, true)) << "a new project with pictures asks before it is left";
    EXPECT_EQ(session.pictureCount(), 1);
}

TEST_F(ProjectSessionTest, MissingPicturesAreReportedAfterOpening)
{
    const QString a = makeProject("a.zel", 3);
    // These names come from makeProject(); of the three pictures only a.zel-0.jpg remains.
    QFile::remove(dir.filePath("a.zel-1.jpg"));
    QFile::remove(dir.filePath("a.zel-2.jpg"));
    // The report needs no decision: the project is open in any case and the call returns true. The
    // number of missing files, 2, is passed to the message.
    window.script = {{34, Answer::Ok}};
    EXPECT_TRUE(session.openProject(a, false));
    EXPECT_EQ(window.asked, QStringList({formatMessage(Msg::PicturesMissing, {2})}));
    EXPECT_EQ(session.pictureCount(), 3) << "they stay in the list";
}

TEST_F(ProjectSessionTest, RenameChecksTheTypedName)
{
    const QString project = makeProject("x.zel", 0);
    makeProject("taken.zel", 0);
    // A messageKey of 0 means that the name is accepted; otherwise it is the number of the
    // expected message and no new path is given. The extension is added to the typed text before
    // the clash check: "x" becomes the existing x.zel, while "x.zel" becomes x.zel.zel, which is
    // free.
    const struct {
        const char *what, *typed;
        int messageKey;
        const char *newName;
    } cases[] = {
        {"a new name", "y", 0, "y.zel"},
        {"blanks around it go", "  y  ", 0, "y.zel"},
        {"forbidden characters become _", "a/b:c", 0, "a_b_c.zel"},
        {"the old name is a clash", "x", 15, ""},
        {"another project's name", "taken", 15, ""},
        {"nothing left", " \u3000", 14, ""},
        {"the full file name is not compared against", "x.zel", 0, "x.zel.zel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // This only checks and moves nothing, which is why "y" can be accepted twice in the table.
        const ProjectSession::RenameCheck check = ProjectSession::checkRename(project, QString::fromUtf8(c.typed));
        EXPECT_EQ(check.message ? int(*check.message) : 0, c.messageKey);
        EXPECT_EQ(check.newPath, c.messageKey ? QString() : dir.filePath(c.newName));
    }
}

TEST_F(ProjectSessionTest, RenamingTheCurrentProjectMovesItsFileAndPath)
{
    const QString x = makeProject("x.zel", 0);
    history.add(x, 12);
    // The session has not opened the project; having its path is enough for the rename to update
    // it.
    session.setPath(x);
    writeFileAtomically(ProjectCompanion::pathOf(x), R"({"format": 1, "fit": "blur"})");
    EXPECT_TRUE(session.renameHistoryEntry(0, dir.filePath("y.zel")));
    EXPECT_EQ(history.lines(), QStringList({dir.filePath("y.zel") + "|12"}));
    EXPECT_FALSE(QFile::exists(x));
    EXPECT_FALSE(QFile::exists(ProjectCompanion::pathOf(x))) << "a rename moves the companion too";
    EXPECT_TRUE(QFile::exists(ProjectCompanion::pathOf(dir.filePath("y.zel"))));
    EXPECT_EQ(session.path(), dir.filePath("y.zel"));
    // The entry already bears this name, so the target exists and the rename is refused.
    EXPECT_FALSE(session.renameHistoryEntry(0, dir.filePath("y.zel"))) << "never over an existing file";
}

TEST_F(ProjectSessionTest, CropsAreClearedOnlyWhenTheProportionsChange)
{
    // Two sizes have the same proportions when their cross products agree: 720 * 600 equals 1440 *
    // 300, but 720 * 600 = 432000 differs from 800 * 300 = 240000. The last case gives 641 *
    // 6700417 = 4294967297 against 1 * 1; cut to 32 bits both would be 1, and the change would go
    // unnoticed. Sizes of 0 or less have no usable ratio and leave the crops alone.
    const struct {
        const char *what;
        QSize from, to;
        bool cleared;
    } cases[] = {
        {"another ratio", {720, 300}, {800, 600}, true},
        {"the same ratio, larger", {720, 300}, {1440, 600}, false},
        {"the same size", {720, 300}, {720, 300}, false},
        {"a size of 0", {720, 300}, {0, 0}, false},
        {"from a size of 0", {0, 0}, {800, 600}, false},
        {"negative", {720, 300}, {-720, -300}, false},
        {"products beyond 32 bits, same ratio", {46341, 46340}, {92682, 92680}, false},
        {"products equal in their low 32 bits only", {641, 1}, {1, 6700417}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh pictures for each case, so that no crop is left over from the one before.
        session.pictures().setPictureLines({pictureLine("p.jpg"), pictureLine("q.jpg")});
        session.gallery().imageWidth = c.from.width();
        session.gallery().imageHeight = c.from.height();
        // Makes the old size the one in effect before the crop is set, so that the later call has
        // something to compare with.
        session.applyAspect(false);
        // One of the two pictures gets a crop, so the count afterwards is 1 if crops are kept and
        // 0 if they are cleared.
        session.pictures().itemAt(0)->cropRect = {10, 10, 50, 40};
        session.gallery().imageWidth = c.to.width();
        session.gallery().imageHeight = c.to.height();
        session.applyAspect(true);
        EXPECT_EQ(session.pictures().countUserCrop(), c.cleared ? 0 : 1);
        EXPECT_EQ(window.cropsCleared, c.cleared);
        // The window is told the new size in every case, including zero and negative ones.
        EXPECT_EQ(window.cropSize, c.to);
    }
    session.applyAspect(false);
    session.pictures().itemAt(0)->cropRect = {10, 10, 50, 40};
    // The proportions do change here, from 1 by 6700417 to 300 by 6700417. With false the crop
    // must survive all the same.
    session.gallery().imageWidth = 300;
    session.applyAspect(false);
    EXPECT_EQ(session.pictures().countUserCrop(), 1) << "loading a project keeps its crops";
}
