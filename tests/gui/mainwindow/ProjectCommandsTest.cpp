/*
 * Drives a real main window through its project actions: save, save as, close, rename, the
 * enabling of the actions and the list of recent projects. Most tests make files under the
 * fixture's home folder, start the window, send a key or trigger an action, and then compare the
 * file on disk, the session's path and the history lines. A modal dialog runs inside the action
 * that opens it, so its driver or answerer has to exist before that action is triggered. The last
 * test needs no window: it paints history rows into an image and reads the pixels back.
 */
#include "DialogDriver.h"
#include "ShellFixture.h"

#include "mainwindow/HistoryRowDelegate.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/ProjectCommands.h"
#include "mainwindow/ProjectPage.h"
#include "mainwindow/RenameDialog.h"

#include "build/MessageCatalogue.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A project with pictures, its lines as the picture list writes them, so that opening and saving
// it again gives the same bytes.
QString makeProjectWithPictures(const ShellFixture &f, const QString &name, int pictures,
                                const QStringList &description = {}, int slideIdentifier = 1)
{
    GallerySettings project;
    EXPECT_NO_THROW(project.loadFromFile(ZEL_RSC_DIR "stdSetting.zel"));
    project.slideIdentifier = slideIdentifier;
    QStringList lines;
    // The pictures are named after the project's base name: "p/a.zel" with 2 pictures gives
    // pictures/a-0.jpg and pictures/a-1.jpg.
    for (int i = 0; i < pictures; ++i)
        lines << f.makeFile(QStringLiteral("pictures/%1-%2.jpg").arg(QFileInfo(name).baseName()).arg(i)) + QChar(0x19);
    PictureList list;
    list.setPictureLines(lines);
    project.pictureLines = list.pictureLines();
    project.descriptions = description;
    const QString path = QDir(f.home()).filePath(name);
    // The name may hold a folder, as "p/a.zel" does, and makeFile has only made the folder of the
    // pictures.
    QDir().mkpath(QFileInfo(path).path());
    project.saveToFile(path);
    return path;
}

QDateTime modified(const QString &path)
{
    // A new QFileInfo for each call, because an existing one may answer with the time it cached
    // earlier.
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

} // namespace

TEST(ProjectCommands, SaveRewritesAnUnchangedProjectAndMovesItUp)
{
    ShellFixture f;
    const QString project = makeProjectWithPictures(f, "p/a.zel", 2, {"line 1", "line 2"});
    const auto w = f.start({"zelHTML5Gallery", project});
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(w->projectPage()->description()->toPlainText(), "line 1\nline 2");
    // The project holds 2 pictures, so the 9 is a count that saving has to replace. Afterwards the
    // first line ends in "|2" and the history still has two entries, so the old entry was replaced
    // and not joined by a second one.
    w->history().add(project, 9);
    w->history().add(f.makeProject("p/other.zel"), 1);
    w->refreshHistory();
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        // The time can only be set on an open file. The braces close it again before the window
        // writes the project. With the time a whole day back, a rewrite shows however coarse the
        // file system's clock is.
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_GT(modified(project), old) << "written again";
    EXPECT_EQ(w->history().lines().first(), project + "|2");
    EXPECT_EQ(w->history().size(), 2);
    EXPECT_EQ(w->projectPage()->historyList()->item(0)->data(HistoryRowDelegate::pathRole).toString(), project);

    ASSERT_TRUE(waitForThumbnails(*w));
    EXPECT_TRUE(w->close()) << "an unchanged project closes without a question";
}

// The same close is tried twice on one changed project: Cancel must leave the window open and the
// change pending, so that the second try asks again and No lets it close.
TEST(ProjectCommands, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    ShellFixture f;
    const QString project = makeProjectWithPictures(f, "p/a.zel", 1);
    const auto w = f.start({"zelHTML5Gallery", project});
    w->makePage()->title()->setText("changed");
    ASSERT_TRUE(waitForThumbnails(*w));
    {
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(w->close());
        EXPECT_EQ(cancel.count, 1);
        // The message text may hold carriage returns; the box is expected to show them as
        // newlines, so they are converted before comparing.
        EXPECT_EQ(cancel.text, formatMessage(Msg::ProjectChangedSave, {"a.zel"}).replace('\r', '\n'));
        EXPECT_TRUE(w->isVisible());
    }
    // A second answerer is needed because each one stops polling after the first box it answers.
    MessageBoxAnswerer no(QMessageBox::No);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(no.count, 1);
}

TEST(ProjectCommands, AnIdentifierTheSpinCannotShowIsKeptUntilTheUserPicksOne)
{
    // 0 is what the command line writes; the spin offers 1 to 16.
    for (const int stored : {0, 40}) {
        SCOPED_TRACE(stored);
        ShellFixture f;
        const QString project = makeProjectWithPictures(f, "p/a.zel", 1, {}, stored);
        const auto w = f.start({"zelHTML5Gallery", project});
        ASSERT_TRUE(waitForThumbnails(*w));
        {
            // No question is expected here. The answerer is present so that an unexpected box is
            // counted and closed instead of blocking the key click for ever.
            MessageBoxAnswerer no(QMessageBox::No);
            QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(no.count, 0);
        }
        GallerySettings saved;
        saved.loadFromFile(project);
        // A number read back from the spin would lie between 1 and 16, so finding 0 or 40 in the
        // file shows that the loaded value was written and not the one displayed.
        EXPECT_EQ(saved.slideIdentifier, stored) << "saved unchanged";
        w->makePage()->identifier()->setValue(5);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        saved.loadFromFile(project);
        EXPECT_EQ(saved.slideIdentifier, 5) << "the user's choice is stored";
        // The spin already holds 5, so this must not count as a change; otherwise the close below
        // would ask and the answerer's count would be 1.
        w->makePage()->identifier()->setValue(5);
        MessageBoxAnswerer no(QMessageBox::No);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(no.count, 0) << "nothing changed since the save";
    }
}

TEST(ProjectCommands, EnablingRules)
{
    ShellFixture f;
    const auto w = f.start();
    ProjectCommands &c = *w->projectCommands();
    ProjectSession &session = w->session();
    // The test changes the session and the history directly, so it asks for the enabled states to
    // be worked out again after each such change.
    c.updateCommands();
    EXPECT_FALSE(c.saveAction()->isEnabled()) << "nothing to save";
    EXPECT_FALSE(c.saveAsAction()->isEnabled());
    EXPECT_FALSE(c.renameAction()->isEnabled());
    EXPECT_FALSE(c.removeMissingAction()->isEnabled());

    session.pictures().setPictureLines({f.makeFile("p.jpg") + QChar(0x19)});
    w->history().add(f.makeProject("x.zel"), 1);
    w->refreshHistory();
    c.updateCommands();
    EXPECT_TRUE(c.saveAction()->isEnabled());
    EXPECT_TRUE(c.saveAsAction()->isEnabled());
    EXPECT_TRUE(c.removeMissingAction()->isEnabled());
    // There is no updateCommands after this: choosing a row has to enable rename and remove by
    // itself.
    w->projectPage()->historyList()->setCurrentRow(0);
    EXPECT_TRUE(c.renameAction()->isEnabled());
    EXPECT_TRUE(c.removeAction()->isEnabled());

    // Here too the call itself must refresh the actions, in both directions: new, open and close
    // are disabled at once, and new is back as soon as the build is reported finished.
    c.setBuildRunning(true);
    for (QAction *a : {c.newAction(), c.openAction(), c.closeAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " waits for the build";
    c.setBuildRunning(false);
    EXPECT_TRUE(c.newAction()->isEnabled());
}

TEST(ProjectCommands, SaveAsProposesTheTitleAndGivesAnEmptyOutputFolderTheProjectsOwn)
{
    ShellFixture f;
    const auto w = f.start();
    w->session().pictures().setPictureLines({f.makeFile("p.jpg") + QChar(0x19)});
    // A slash cannot be part of a file name, so the proposal has to replace it: "a/b" becomes
    // "a_b_", then today's date in eight digits, then ".zel".
    w->makePage()->title()->setText("a/b");
    w->makePage()->outFolder()->clear();
    w->projectCommands()->updateCommands();
    const QString chosen = f.home() + "/Documents/zelHTML5Gallery/mine.zel";
    QString proposal;
    QString folder;
    // The proposed name and folder are read first, since selectFile replaces them. QFileDialog
    // declares accept as protected, so it is invoked by name through the meta-object.
    DialogDriver<QFileDialog> save([&](QFileDialog *dialog) {
        proposal = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
        folder = dialog->directory().absolutePath();
        dialog->selectFile(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    w->projectCommands()->saveAsAction()->trigger();
    // Stops here if the dialog never opened, as the strings filled in by the callback would then
    // be empty and the checks below would mislead.
    ASSERT_EQ(save.count, 1);
    EXPECT_EQ(proposal, "a_b_" + QDate::currentDate().toString("yyyyMMdd") + ".zel");
    // absolutePath returns no trailing slash while documentDir ends in one, hence the slash added
    // for the comparison.
    EXPECT_EQ(folder + "/", f.folders().documentDir());
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(w->session().path(), chosen);
    EXPECT_EQ(w->windowTitle(), "ゼルHTML5ギャラリー [ mine ][*]");
    // The output folder was cleared before saving, so it is filled from the project's file name:
    // mine.zel gives the folder "mine/" in the document folder.
    EXPECT_EQ(w->makePage()->outFolder()->text(), f.folders().documentDir() + "mine/");
}

TEST(ProjectCommands, SaveAsAddsTheExtensionUnlessTyped)
{
    // A folder of the typed name keeps QFileDialog from adding its default suffix.
    const struct {
        // Only a final ".zel", in upper or lower case, counts as the extension. "my.trip" has a
        // dot but still gets ".zel" added, while "trip.ZEL" is kept as typed and does not become
        // "trip.ZEL.zel".
        const char *typed;
        const char *folder;
        const char *saved;
    } cases[] = {{"big", "big", "big.zel"}, {"my.trip", "my.trip", "my.trip.zel"}, {"trip.ZEL", "trip", "trip.ZEL"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ShellFixture f;
        const QString documents = f.folders().documentDir();
        QDir(documents).mkdir(c.folder);
        const auto w = f.start();
        w->session().pictures().setPictureLines({f.makeFile("p.jpg") + QChar(0x19)});
        w->projectCommands()->updateCommands();
        DialogDriver<QFileDialog> save([&](QFileDialog *dialog) {
            dialog->setDirectory(documents);
            // Listed, the folder of the typed name is selected as the name is typed.
            const QListView *files = dialog->findChild<QListView *>("listView");
            // The dialog's file model fills in the background, so the rows have to be awaited;
            // typing earlier would miss the case where the name matches a listed folder.
            ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(c.typed);
            QMetaObject::invokeMethod(dialog, "accept");
            // A dialog still open here would keep the trigger below from returning. Rejecting it
            // ends the wait and lets the path check fail instead.
            if (dialog->isVisible())
                dialog->reject(); // it went into the folder instead of saving
        });
        w->projectCommands()->saveAsAction()->trigger();
        ASSERT_EQ(save.count, 1);
        EXPECT_EQ(w->session().path(), documents + c.saved);
        EXPECT_TRUE(QFileInfo(documents + c.saved).isFile());
    }
}

TEST(ProjectCommands, ARecentProjectThatIsGoneIsToldAndOfferedForRemoval)
{
    ShellFixture f;
    const QString project = makeProjectWithPictures(f, "p/a.zel", 1);
    const QString gone = f.home() + "/p/gone.zel";
    const auto w = f.start({"zelHTML5Gallery", project});
    ASSERT_TRUE(waitForThumbnails(*w));
    w->history().add(gone, 3);
    w->history().add(project, 1);
    w->refreshHistory();
    // The open project's file is dated a day back, so that any save caused by choosing the missing
    // entry would show as a newer time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    w->showPage(MainWindow::Page::Project);
    QListWidget *list = w->projectPage()->historyList();
    const auto chooseGone = [&] {
        // List rows and history lines have the same order, so the line's index is the row. If the
        // line is absent, indexOf gives -1 and item returns null; the assertion then leaves only
        // this lambda, and the count check in the loop fails as well.
        QListWidgetItem *row = list->item(w->history().lines().indexOf(gone + "|3"));
        ASSERT_NE(row, nullptr);
        emit list->itemDoubleClicked(row);
    };
    // No has to come first, because it leaves the entry in the history for the second pass; Yes
    // removes it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        MessageBoxAnswerer answerer(answer);
        chooseGone();
        EXPECT_EQ(answerer.count, 1);
        EXPECT_EQ(answerer.text, formatMessage(Msg::RecentProjectMissing, {gone}).replace('\r', '\n'));
        // One check serves both passes: the entry must still be there after No and be gone after
        // Yes.
        EXPECT_EQ(w->history().lines().contains(gone + "|3"), answer == QMessageBox::No);
        EXPECT_EQ(list->count(), w->history().size());
        EXPECT_EQ(w->session().path(), project);
        EXPECT_EQ(modified(project), old) << "the open project is not saved again";
    }
}

TEST(ProjectCommands, RenameDialogRefusesClashesAndMovesTheFile)
{
    ShellFixture f;
    const QString x = makeProjectWithPictures(f, "p/x.zel", 1);
    const auto w = f.start({"zelHTML5Gallery", x});
    w->history().add(x, 12);
    w->refreshHistory();
    w->projectPage()->historyList()->setCurrentRow(0);
    QStringList messages;
    DialogDriver<RenameDialog> rename([&](RenameDialog *dialog) {
        EXPECT_EQ(dialog->nameEdit()->text(), "x");
        // All three names go to the same open dialog. "x" is taken and gives the first message; a
        // space with an ideographic space counts as blank and gives the second; "y" is accepted
        // without a message, so exactly two are collected.
        for (const char *typed : {"x", " \u3000", "y"}) {
            // A new answerer for each name, as one answers a single box. For "y" its count stays 0
            // and nothing is added to the messages.
            MessageBoxAnswerer ok(QMessageBox::Ok);
            dialog->nameEdit()->setText(QString::fromUtf8(typed));
            dialog->accept();
            if (ok.count)
                messages << ok.text;
        }
    });
    w->projectCommands()->renameAction()->trigger();
    ASSERT_EQ(rename.count, 1);
    EXPECT_EQ(messages, QStringList({formatMessage(Msg::ProjectExists, {"x"}).replace('\r', '\n'),
                                     formatMessage(Msg::InvalidProjectName)}));
    const QString y = f.home() + "/p/y.zel";
    EXPECT_TRUE(QFile::exists(y));
    EXPECT_FALSE(QFile::exists(x));
    // The renamed entry keeps its count of 12 and its place; only the path changes. The session
    // must follow too, or the next save would bring the old file back.
    EXPECT_EQ(w->history().lines(), QStringList({y + "|12"}));
    EXPECT_EQ(w->session().path(), y);
    EXPECT_EQ(w->windowTitle(), "ゼルHTML5ギャラリー [ y ][*]");
}

TEST(ProjectCommands, HistoryRowsGradientAndAlternatingColors)
{
    constexpr int rowHeight = 46;
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(215, 228, 242));
    QImage image(300, 4 * rowHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    // Four rows cover the cases: 0 is even, 1 and 3 are odd, and 2 is the selected one, whose
    // gradient has to win over the colour of an even row.
    for (int i = 0; i < 4; ++i)
        paintHistoryRow(painter, QRect(0, rowHeight * i, 300, rowHeight), {"name", "/folder", "12", i, i == 2}, palette,
                        QFont());
    painter.end();
    // Pixels are taken from the last column, 299, which the short texts do not reach, so they show
    // the background alone.
    EXPECT_EQ(image.pixel(299, 0), palette.color(QPalette::AlternateBase).rgb()) << "even rows";
    EXPECT_EQ(image.pixel(299, rowHeight), palette.color(QPalette::Base).rgb()) << "odd rows";
    EXPECT_EQ(image.pixel(299, 3 * rowHeight), palette.color(QPalette::Base).rgb());
    const QRgb top = image.pixel(299, 2 * rowHeight);
    const QRgb bottom = image.pixel(299, 3 * rowHeight - 1);
    EXPECT_NEAR(qRed(top), qRed(historyGradientTop), 3);
    EXPECT_NEAR(qBlue(top), qBlue(historyGradientTop), 3);
    EXPECT_NEAR(qRed(bottom), qRed(historyGradientBottom), 3);
    EXPECT_NEAR(qGreen(bottom), qGreen(historyGradientBottom), 3);
    bool whiteText = false;
    // Only the lines of the selected row are searched, because the odd rows have a white
    // background that would pass as white text.
    for (int x = 0; x < 100 && !whiteText; ++x) {
        for (int y = 2 * rowHeight; y < 3 * rowHeight && !whiteText; ++y)
            whiteText = image.pixel(x, y) == qRgb(255, 255, 255);
    }
    EXPECT_TRUE(whiteText) << "the selected row's text is white";
}
