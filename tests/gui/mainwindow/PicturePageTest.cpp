// The picture page on the real window with the real grid: the details panel, keys, the enabling
// rules, drops and the picture commands, on JPEGs made in code.
#include "ShellFixture.h"

#include "DialogDriver.h"
#include "ThumbnailFixtures.h"

#include "mainwindow/GalleryMaker.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"
#include "mainwindow/ProjectCommands.h"
#include "mainwindow/ProjectEdits.h"
#include "mainwindow/TabStrip.h"

#include "build/MessageCatalogue.h"
#include "crop/CropDialog.h"
#include "details/PictureDetailsPanel.h"
#include "details/SelectionPreview.h"
#include "settings/DesignDialog.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Starts the real window for each test and gives short ways to its parts. Clicks and drops are
// sent to the grid's viewport in the viewport's own coordinates, so they go through the same event
// handlers as a user's.
class PicturePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = f.start();
        // Shortcuts need an active window. A failure here is fatal, and the test body is then not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // The window active again after a dialog, so that its shortcuts work.
    bool activate()
    {
        w->activateWindow();
        return QTest::qWaitFor(
            [this] {
                // Both are asked for: the widget side may already call the window active while the
                // platform's focus is still elsewhere, and keys would then miss it.
                return QApplication::activeWindow() == w.get() && QGuiApplication::focusWindow() == w->windowHandle();
            },
            5000);
    }
    PictureList &list() { return w->session().pictures(); }
    PictureCommands &commands() { return *w->pictureCommands(); }
    ThumbnailGrid *grid() { return w->picturePage()->grid(); }
    PictureDetailsPanel *details() { return w->picturePage()->details(); }
    // Makes the folder when it is missing and otherwise just gives its path, so a test may call it
    // again for the same name.
    QString folder(const QString &name) const
    {
        const QString path = QDir(f.home()).filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QStringList pictures(const QString &folderName, const QStringList &names)
    {
        return writeSolidJpegs(folder(folderName), names, Qt::darkCyan);
    }
    QPoint cellCentre(int index)
    {
        // Cell rectangles are in the coordinates of the whole scrolled content; taking off the
        // grid's position gives the point in the viewport.
        return grid()->gridGeometry().cellRect(index).center() - QPoint(0, grid()->position());
    }
    void click(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(grid()->viewport(), Qt::LeftButton, modifiers, cellCentre(index));
        // The centre is worked out anew for the release, so it still falls on the cell if the
        // press changed the layout, for instance by bringing up the details panel.
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, modifiers, cellCentre(index));
    }
    // Plays a drag from outside: the enter event has to be accepted before the drop is sent.
    // sendEvent returns after the handlers have run, so the local mime data lives long enough. A
    // failed assertion leaves this helper only, not the calling test.
    void drop(const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(cellCentre(0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid()->viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(cellCentre(0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid()->viewport(), &event);
    }
    QString names() const
    {
        // Goes through w because list() is not const.
        QStringList result;
        for (int i = 0; i < w->session().pictures().count(); ++i)
            result << QFileInfo(w->session().pictures().fileNameAt(i)).completeBaseName();
        return result.join(u' ');
    }
    // The background of a field, which is how the panel marks a value that differs within the
    // selection.
    static QColor base(QWidget *field) { return field->palette().color(QPalette::Base); }
    // A catalogue message as its box shows it.
    static QString boxText(Msg key, const QVariantList &args) { return formatMessage(key, args).replace(u'\r', u'\n'); }

    // Declared before the window so that it is destroyed after it; the window was started from
    // this fixture.
    ShellFixture f;
    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(PicturePageTest, DetailsShowWhatTheSelectionSharesAndOneEditReachesAll)
{
    list().setFilePaths(pictures("p", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    const char *const titles[] = {"Sea", "Hill", "Town", "Else"};
    for (int i = 0; i < 4; ++i) {
        PictureText &text = list().itemAt(i)->text;
        text.title = titles[i];
        // The first three share their URL while their titles all differ, so one selection shows a
        // common field and a differing one side by side.
        text.url = i < 3 ? "http://same.example/" : "http://other.example/";
        text.description = {"first line", i == 2 ? "Second line" : "second line"};
    }
    EXPECT_FALSE(details()->isVisible()) << "hidden without a selection";

    click(0);
    // Shift extends from the clicked picture, so a, b and c are selected and d stays out as the
    // control.
    click(2, Qt::ShiftModifier);
    ASSERT_EQ(list().selection().count(), 3);
    ASSERT_TRUE(details()->isVisible());
    // A differing field is empty, just as a blank one would be; only the colour tells them apart.
    EXPECT_EQ(details()->titleEdit()->text(), "");
    EXPECT_EQ(base(details()->titleEdit()), PictureDetailsPanel::differingColor());
    EXPECT_EQ(details()->urlEdit()->text(), "http://same.example/");
    EXPECT_NE(base(details()->urlEdit()), PictureDetailsPanel::differingColor());
    EXPECT_TRUE(details()->differs(PictureDetailsPanel::Field::Description)) << "one line differs in case only";
    EXPECT_EQ(details()->preview()->count(), 3);
    EXPECT_EQ(w->statusBar()->currentMessage(), formatMessage(Msg::PictureListStatus, {4, 3, 3, "c.jpg"}));
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(f.desktop.opened.value(0), QUrl::fromLocalFile(f.folders().helpDir() + "tutorial02.html"))
        << "help on the details while they show";

    details()->urlEdit()->clear();
    QTest::keyClicks(details()->urlEdit(), "http://new.example/");
    // A plain click replaces the selection. The texts are read after it, so this also covers an
    // edit that is stored no sooner than when the selection moves on.
    click(3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PictureText &text = list().itemAt(i)->text;
        EXPECT_EQ(text.url, "http://new.example/");
        EXPECT_EQ(text.title, titles[i]) << "a differing field left empty keeps each picture's value";
        EXPECT_EQ(text.description.value(1), i == 2 ? "Second line" : "second line");
    }
    EXPECT_EQ(list().itemAt(3)->text.url, "http://other.example/");

    w->setCarbon(false);
    // Ctrl adds a to the d selected before: two of four pictures, with different titles and URLs,
    // hence 4 and 2 in the note.
    click(0, Qt::ControlModifier);
    EXPECT_EQ(w->statusBar()->currentMessage(), formatMessage(Msg::DifferingFieldsNote, {4, 2}))
        << "the classic style warns about differing fields";
    // Near the right edge of the viewport, beside the pictures: pressing there empties the
    // selection, and the panel goes with it.
    QTest::mousePress(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(grid()->viewport()->width() - 5, 5));
    EXPECT_FALSE(details()->isVisible());
    w->setCarbon(true);
}

TEST_F(PicturePageTest, KeysMoveTheFocusAndTheCaptionsFollowF6)
{
    list().setFilePaths(pictures("k", {"a.jpg", "b.jpg"}));
    QToolButton *deleteButton = nullptr;
    // The tab strip's button is found by the action it carries, not by its caption, because the
    // caption is one of the things checked.
    for (auto *button : w->tabStrip()->findChildren<QToolButton *>()) {
        if (button->defaultAction() == commands().deleteAction())
            deleteButton = button;
    }
    ASSERT_TRUE(deleteButton);
    EXPECT_EQ(deleteButton->text(), "削除");
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_FALSE(deleteButton->isVisible()) << "picture buttons only on the picture page";
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_TRUE(deleteButton->isVisible());

    for (int i = 1; i <= 5; ++i) {
        QTest::keyClick(w.get(), Qt::Key_F6);
        // Five choices in a ring, starting from 0: presses one to four give choices 1 to 4, and
        // the fifth gives 5 % 5 = 0 again.
        EXPECT_EQ(grid()->options().captions, mainWindowCaptionChoice(i % 5)) << i;
    }

    // A picture must be selected first, since the panel is hidden without a selection and a hidden
    // field cannot take the focus.
    click(0);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_TRUE(details()->titleEdit()->hasFocus()) << "Tab in the list goes to the title";
    QTest::keyClick(details()->titleEdit(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(grid()->hasFocus()) << "Alt+Enter goes back to the list";
}

TEST_F(PicturePageTest, EnablingRules)
{
    const QStringList files = pictures("e", {"a.jpg", "b.jpg"});
    const struct {
        const char *shows;
        // Brings the list and the build into the row's state. It runs after the loop has emptied
        // the list and ended any build.
        std::function<void(PictureList &, GalleryMaker &)> setUp;
        // The expected states. rotate stands for both turning actions, crop for the action and the
        // panel's button, and sort for every key as well as the ascending order.
        bool del, undo, rotate, crop, selectAll, sort;
    } rows[] = {
        {"empty list", [](PictureList &, GalleryMaker &) {}, false, false, false, false, false, false},
        {"one picture, none selected", [&](PictureList &l, GalleryMaker &) { l.setFilePaths(files.mid(0, 1)); }, false,
         false, false, false, true, false},
        {"one picture selected",
         [&](PictureList &l, GalleryMaker &) {
             l.setFilePaths(files.mid(0, 1));
             l.selection().setCurrentIndex(0);
         },
         true, false, true, true, true, false},
        {"two pictures, one selected",
         [&](PictureList &l, GalleryMaker &) {
             l.setFilePaths(files);
             l.selection().setCurrentIndex(1);
         },
         true, false, true, true, true, true},
        {"after a delete undo is possible",
         [&](PictureList &l, GalleryMaker &) {
             l.setFilePaths(files);
             l.selection().setCurrentIndex(1);
             // One picture is left, so sorting goes off, while deleting and turning stay on:
             // something is still selected after the delete.
             commands().deleteAction()->trigger();
         },
         true, true, true, true, true, false},
        {"after a move undo is possible",
         [&](PictureList &l, GalleryMaker &) {
             l.setFilePaths(files);
             l.selection().setCurrentIndex(1);
             l.moveSelected(0);
         },
         true, true, true, true, true, true},
        {"a running build keeps the pictures as they are",
         [&](PictureList &l, GalleryMaker &m) {
             l.setFilePaths(files);
             l.selection().setCurrentIndex(1);
             l.moveSelected(0);
             // Only the signal is sent and no gallery is built; the enabling rules listen to it,
             // so this is enough to put them into the building state.
             emit m.runningChanged(true);
         },
         false, false, false, false, true, false},
    };
    const QString buildRow = "a running build keeps the pictures as they are";
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shows);
        list().clear();
        emit w->galleryMaker()->runningChanged(false);
        row.setUp(list(), *w->galleryMaker());
        // Compares the text of the row, so the string above has to stay the same as the one in the
        // table. Otherwise the check on adding pictures would expect the wrong state.
        const bool building = row.shows == buildRow;
        EXPECT_EQ(commands().deleteAction()->isEnabled(), row.del);
        EXPECT_EQ(w->projectEdits()->undoAction()->isEnabled(), row.undo);
        EXPECT_EQ(commands().rotateLeftAction()->isEnabled(), row.rotate);
        EXPECT_EQ(commands().rotateRightAction()->isEnabled(), row.rotate);
        EXPECT_EQ(commands().cropAction()->isEnabled(), row.crop);
        EXPECT_EQ(details()->cropButton()->isEnabled(), row.crop);
        EXPECT_EQ(commands().selectAllAction()->isEnabled(), row.selectAll);
        for (QAction *sort : commands().sortKeyActions())
            EXPECT_EQ(sort->isEnabled(), row.sort) << sort->text().toStdString();
        EXPECT_EQ(commands().ascendingAction()->isEnabled(), row.sort);
        EXPECT_EQ(commands().addPicturesAction()->isEnabled(), !building) << "adding waits for the build only";
        EXPECT_FALSE(commands().changeFolderAction()->isVisible()) << "developer mode only";
    }
    // The last row is still in force: the build counts as running, and b stands selected at the
    // front. Without the block this move would give "a b".
    list().moveSelected(2);
    EXPECT_EQ(names(), "b a") << "the grid's drags wait for the build too";
    // Ends the pretended build before the window goes away.
    emit w->galleryMaker()->runningChanged(false);
}

TEST_F(PicturePageTest, DropsAskBeforeAddingAndAProjectOpens)
{
    const QString project = f.makeProject("Documents/dropped.zel");
    drop({project});
    EXPECT_EQ(w->session().path(), project) << "a dropped project opens instead of being added";

    QStringList twelve;
    // Padded to two digits, p00 to p11, so that order by name and order by number agree.
    for (int i = 0; i < 12; ++i)
        twelve << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    // The folder is dropped, not the twelve files, so the count in the question has to come from a
    // scan of it.
    const QString full = QFileInfo(pictures("twelve", twelve).first()).path();
    {
        MessageBoxAnswerer no(QMessageBox::No);
        drop({full});
        EXPECT_EQ(no.count, 1);
        EXPECT_EQ(no.text, boxText(Msg::PicturesFoundAdd, {12}));
        EXPECT_EQ(list().count(), 0) << "No adds nothing";
    }
    {
        MessageBoxAnswerer yes(QMessageBox::Yes);
        drop({full});
        EXPECT_EQ(list().count(), 12);
    }
    {
        const QString empty = folder("empty");
        MessageBoxAnswerer ok(QMessageBox::Ok);
        drop({empty});
        EXPECT_EQ(ok.text, boxText(Msg::NoPicturesInFolder, {empty}));
        EXPECT_EQ(list().count(), 12);
    }
    {
        const QStringList two = pictures("two", {"x.jpg", "y.jpg"});
        MessageBoxAnswerer yes(QMessageBox::Yes);
        // Three paths go in and two are counted, which brings the list from 12 to 14.
        drop(two + QStringList{f.makeFile("notes.txt")});
        EXPECT_EQ(yes.text, boxText(Msg::PicturesFoundAdd, {2})) << "only the pictures are counted";
        EXPECT_EQ(list().count(), 14);
    }
}

TEST_F(PicturePageTest, FilesNoReaderTakesAreLeftOutAndNamedInOneBox)
{
    pictures("mixed", {"good.jpg"});
    // The name ends like a picture's but the content is text, so the extension alone lets it
    // through and only reading it shows the fault.
    const QString text = f.makeFile("mixed/notes.png", "not a picture\n");
    const QString fifo = folder("mixed") + "/pipe.jpg";
    // A pipe with a picture's name. An ordinary open for reading waits until somebody writes, so
    // code that opened it without looking at the file type could hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    f.desktop.folderToChoose = folder("mixed");
    {
        MessageBoxAnswerer ok(QMessageBox::Ok);
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(ok.count, 1) << "one box for the batch";
        EXPECT_EQ(ok.text, boxText(Msg::PicturesNotReadable, {text + " : 画像として読める形式ではありません"}));
    }
    EXPECT_EQ(names(), "good") << "the folder scan passes over the FIFO";

    const QString missing = folder("mixed") + "/gone.jpg";
    {
        // This drop brings up both a question and a notice, so a Yes and an Ok answerer are in
        // place together.
        MessageBoxAnswerer yes(QMessageBox::Yes);
        MessageBoxAnswerer ok(QMessageBox::Ok);
        drop({missing, text, fifo});
        EXPECT_EQ(ok.count, 1) << "one box for the batch";
        EXPECT_EQ(ok.text, boxText(Msg::PicturesNotReadable, {text + " : 画像として読める形式ではありません\r" + fifo
                                                              + " : 通常のファイルではありません"}));
    }
    // good.jpg was there already and the missing file joins ahead of it; the text file and the
    // pipe are left out.
    ASSERT_EQ(list().count(), 2);
    PictureItem *gone = list().itemAt(0);
    EXPECT_EQ(gone->fileName, missing);
    EXPECT_TRUE(gone->notFound) << "a missing picture still joins the list, shown as not found";
}

TEST_F(PicturePageTest, FolderRotateSortCropAndShowInFileManager)
{
    pictures("photos", {"b.jpg", "a.jpg", "c.jpg"});
    f.desktop.folderToChoose = folder("photos");
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(list().count(), 3);
    EXPECT_EQ(w->settings().lastPictFolder, folder("photos"));
    {
        f.desktop.folderToChoose = folder("nothing");
        MessageBoxAnswerer ok(QMessageBox::Ok);
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(ok.text, boxText(Msg::NoPicturesInFolder, {folder("nothing")}));
    }
    // The box took the activation away, and the key presses further down rely on the window's
    // shortcuts.
    ASSERT_TRUE(activate()) << "shortcuts reach the window again after the box";

    // The actions are looked up by the number of the SortKey value, so their order has to follow
    // the enum.
    commands().sortKeyActions().at(int(SortKey::Name))->trigger();
    EXPECT_EQ(names(), "a b c") << "昇順 sorts ascending";
    commands().descendingAction()->trigger();
    EXPECT_EQ(names(), "c b a");

    list().selection().deselectAll();
    click(1);
    PictureItem *item = list().itemAt(1);
    // Listening starts before the turn, so a thumbnail that is ready quickly is not missed.
    QSignalSpy applied(&grid()->loader(), &ThumbnailLoader::thumbnailApplied);
    QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(item->userAngle, 90);
    // The signal may belong to another picture, so the loop goes on until this item has its
    // thumbnail; each wait is limited to five seconds.
    while (item->thumbnail.isNull())
        ASSERT_TRUE(applied.wait(5000));
    EXPECT_EQ(details()->preview()->thumbnail(), item->thumbnail) << "the preview shows the turned thumbnail";
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(item->userAngle, 0);

    // Sets the place the command refers to. Picture 2 is under it while picture 1 is the selected
    // one, so the check below shows that the place decides.
    commands().pointAt(cellCentre(2));
    ASSERT_TRUE(commands().showInFileManagerAction()->isEnabled());
    commands().showInFileManagerAction()->trigger();
    EXPECT_EQ(f.desktop.foldersShown, QStringList{list().fileNameAt(2)});
    commands().pointAt(QPoint(grid()->viewport()->width() - 5, 5));
    EXPECT_FALSE(commands().showInFileManagerAction()->isEnabled()) << "only over a picture";

    // Space with no current picture takes the cursor's picture into the crop dialog.
    list().selection().deselectAll();
    // Clears the current picture as well as the selection, leaving the cursor as the one hint
    // which picture is meant.
    list().selection().reportItem(nullptr);
    list().selection().setCursorIndex(0);
    PictureItem *shown = nullptr;
    // Must be ready before the key is pressed: the dialog is handled while keyClick is still
    // running, which is why the count can be checked right after. Rejecting it leaves the picture
    // without a new crop.
    DialogDriver<CropDialog> driver([&](CropDialog *dialog) {
        shown = dialog->currentItem();
        dialog->reject();
    });
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(driver.count, 1);
    EXPECT_EQ(shown, list().itemAt(0));
}

TEST_F(PicturePageTest, WholeJobFromAFolderToTheGalleryInTheBrowser)
{
    pictures("trip", {"c1.jpg", "c2.jpg", "c3.jpg"});
    f.desktop.folderToChoose = folder("trip");
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(list().count(), 3);

    click(0);
    // setText raises textChanged but not textEdited, unlike typed keys. The title must still be in
    // the picture once another one is clicked.
    details()->titleEdit()->setText("Harbour at dawn");
    click(1);
    QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(list().itemAt(0)->text.title, "Harbour at dawn");

    DialogDriver<DesignDialog> design([](DesignDialog *dialog) { QMetaObject::invokeMethod(dialog, "accept"); });
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(design.count, 1) << "Ctrl+E opens the design dialog";
    ASSERT_TRUE(activate());

    const QString project = f.folders().documentDir() + "trip.zel";
    // The project has no path yet, so saving asks for one.
    DialogDriver<QFileDialog> save([&](QFileDialog *dialog) {
        dialog->selectFile(project);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    w->projectCommands()->saveAction()->trigger();
    ASSERT_EQ(save.count, 1);
    EXPECT_EQ(w->session().path(), project);

    // Set up before the build starts, so the signal cannot slip by; its first argument tells
    // whether the build succeeded.
    QSignalSpy finished(w->galleryMaker(), &GalleryMaker::buildFinished);
    w->galleryMaker()->makeAction()->trigger();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.value(0).value(0).toBool());
    const QString gallery = f.folders().documentDir() + "trip/"; // the project's own folder
    const QString page = gallery + "index.html";
    EXPECT_EQ(f.desktop.opened.value(0), QUrl::fromLocalFile(page));
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("Harbour at dawn"));
    // The files are numbered from 1 in list order: three pictures end at img3.jpg, and thumb/2.jpg
    // belongs to the turned one.
    for (const char *file : {"img/img1.jpg", "img/img3.jpg", "img/thumb/2.jpg"})
        EXPECT_TRUE(QFile::exists(gallery + file)) << file;
}
