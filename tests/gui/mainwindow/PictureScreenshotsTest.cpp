// Pictures of the picture page for looking at: set ZEL_SCREENSHOT_DIR to a folder to have them
// written there, and ZEL_SCREENSHOT_PHOTOS to a folder of photographs to show (pictures made in
// code otherwise).
#include "ShellFixture.h"

#include "DialogDriver.h"
#include "ThumbnailFixtures.h"

#include "mainwindow/DesignCommand.h"
#include "mainwindow/GalleryMaker.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"
#include "mainwindow/ProjectCommands.h"

#include "base/PictureExtensions.h"
#include "crop/CropDialog.h"
#include "crop/CropEditor.h"
#include "details/PictureDetailsPanel.h"
#include "picturelist/FolderScan.h"
#include "settings/DesignDialog.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives the paths of the pictures to show. A folder named in the environment wins; a variable that
// is set but empty counts as not given, and six coloured JPEGs are then written into the home
// folder.
QStringList photos(const QString &home)
{
    const QString given = qEnvironmentVariable("ZEL_SCREENSHOT_PHOTOS");
    if (!given.isEmpty())
        return scanFolder(given, pictureExtensions(), 1);
    QStringList made;
    const QColor colors[] = {Qt::darkCyan, Qt::darkRed, Qt::darkYellow, Qt::darkGreen, Qt::darkBlue, Qt::gray};
    for (int i = 0; i < 6; ++i)
        made << writeJpeg(home, QStringLiteral("photo%1.jpg").arg(i), markedPicture(320, 240, colors[i], Qt::white));
    return made;
}

void waitForThumbnails(ThumbnailGrid *grid)
{
    // The spy comes before the question whether the loader is idle, so a finish in between is
    // still recorded. An idle loader is not waited for, because it may have no further signal to
    // send and the wait would use up its whole twenty seconds.
    QSignalSpy drained(&grid->loader(), &ThumbnailLoader::drained);
    if (!grid->loader().isIdle())
        drained.wait(20000);
    // Lets the pending repaints run, so that a grab taken next shows the new thumbnails.
    QApplication::processEvents();
}

// The folder the pictures go to, made; empty when none was asked for.
QString screenshotFolder()
{
    const QString folder = qEnvironmentVariable("ZEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// The window the pictures are taken of, at the size they are taken at.
std::unique_ptr<MainWindow> screenshotWindow(ShellFixture &f)
{
    auto window = f.start();
    window->resize(1100, 760);
    return window;
}

} // namespace

TEST(Screenshots, PicturePageWithAMultiSelectionInBothStyles)
{
    // Without a folder the test skips before any window is made, so a normal run costs nothing and
    // writes nothing.
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    ShellFixture f;
    const auto w = screenshotWindow(f);
    PictureList &list = w->session().pictures();
    list.setFilePaths(photos(f.home()));
    // The range selected below goes from 0 to 2, and a folder given from outside may hold fewer
    // pictures.
    ASSERT_GE(list.count(), 3);
    for (int i = 0; i < list.count(); ++i) {
        PictureText &text = list.itemAt(i)->text;
        text.url = QStringLiteral("https://example.org/gallery/");
        // Only the odd positions get a banner text, so the selection of three shows a differing
        // field next to the shared URL and description.
        text.topic = i % 2 ? QStringLiteral("新作") : QString();
        text.description = {QStringLiteral("撮影: 2024年 春")};
    }
    w->setCaptionSet(4);
    waitForThumbnails(w->picturePage()->grid());

    for (const bool carbon : {true, false}) {
        w->setCarbon(carbon);
        const QString style = carbon ? "carbon" : "classic";
        list.selection().setCurrentIndex(0);
        // The selection is changed in code, so its count is reported by hand, and the events are
        // then processed before the window is grabbed.
        list.selection().reportCount();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("%1/%2-pictures-one.png").arg(folder, style)));
        list.selection().selectRange(0, 2);
        list.selection().reportCount();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("%1/%2-pictures-three.png").arg(folder, style)));
        // Goes in step with the names below, which become part of the file names; a menu added to
        // one needs its entry in the other and a higher loop limit.
        QMenu *menus[] = {w->editMenu(), w->sortMenu(), w->pictureCommands()->contextMenu()};
        const char *names[] = {"edit", "sort", "context"};
        for (int i = 0; i < 3; ++i) {
            // These menus are grabbed without being opened, so they are first given the size their
            // entries need.
            menus[i]->adjustSize();
            EXPECT_TRUE(menus[i]->grab().save(QStringLiteral("%1/%2-menu-%3.png").arg(folder, style, names[i])));
        }
    }
    w->setCarbon(true);
}

TEST(Screenshots, EditMenuOpenAfterATurn)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    ShellFixture f;
    const auto w = screenshotWindow(f);
    PictureList &list = w->session().pictures();
    list.setFilePaths(photos(f.home()));
    list.selection().setCurrentIndex(1);
    // Puts one edit on record, so the menu is shown with something to undo.
    w->pictureCommands()->rotateRightAction()->trigger();
    waitForThumbnails(w->picturePage()->grid());

    // The menu is a window of its own: it is drawn over the window where it opened.
    QMenuBar *bar = w->menuBar();
    const QPoint below = bar->actionGeometry(w->editMenu()->menuAction()).bottomLeft();
    // popup returns at once, whereas exec would hold the test until the menu was closed. It wants
    // screen coordinates, hence the mapping from the menu bar.
    w->editMenu()->popup(bar->mapToGlobal(below));
    QApplication::processEvents();
    QPixmap shot = w->grab();
    QPainter painter(&shot);
    // The open menu's position is in screen coordinates, as it is a window of its own; mapped into
    // the main window it falls where a user sees it.
    painter.drawPixmap(w->mapFromGlobal(w->editMenu()->pos()), w->editMenu()->grab());
    // Painting has to end before the pixmap is saved.
    painter.end();
    w->editMenu()->close();
    EXPECT_TRUE(shot.save(folder + "/edit-menu-after-a-turn.png"));
}

TEST(Screenshots, WholeJobFromAFolderToTheGallery)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    ShellFixture f;
    const auto w = screenshotWindow(f);
    const QStringList files = photos(f.home());
    // Only the folder of the first picture is handed on, and the command finds the files again
    // itself. The list must not be empty, because first() needs an element.
    f.desktop.folderToChoose = QFileInfo(files.first()).path();
    w->pictureCommands()->addFolderAction()->trigger();
    PictureList &list = w->session().pictures();
    waitForThumbnails(w->picturePage()->grid());

    // The second picture, so the folder has to hold at least two.
    list.selection().setCurrentIndex(1);
    w->picturePage()->details()->titleEdit()->setText(QStringLiteral("滝と岩"));
    w->pictureCommands()->rotateRightAction()->trigger();
    // The turn is shown through a new thumbnail, so the grab waits for the loader again.
    waitForThumbnails(w->picturePage()->grid());
    EXPECT_TRUE(w->grab().save(folder + "/job-1-turned-and-titled.png"));

    DialogDriver<CropDialog> crop([&](CropDialog *dialog) {
        // The editor gets its picture some time after the dialog opens; grabbed at once, the
        // dialog could still be empty. A wait that runs out is reported, but the dialog is
        // accepted all the same, so the test does not hang in it.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->editor()->hasPicture(); }, 10000));
        EXPECT_TRUE(dialog->grab().save(folder + "/job-2-crop.png"));
        dialog->accept();
    });
    w->pictureCommands()->cropAction()->trigger();
    // Grabbed before it is accepted, since the dialog is on its way out afterwards.
    DialogDriver<DesignDialog> design([&](DesignDialog *dialog) {
        EXPECT_TRUE(dialog->grab().save(folder + "/job-3-design.png"));
        dialog->accept();
    });
    w->designCommand()->action()->trigger();

    DialogDriver<QFileDialog> save([&](QFileDialog *dialog) {
        dialog->selectFile(f.folders().documentDir() + "job.zel");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    w->projectCommands()->saveAction()->trigger();
    // Listening before the build starts. The limit is two minutes, as the photographs may be large
    // ones from outside.
    QSignalSpy finished(w->galleryMaker(), &GalleryMaker::buildFinished);
    w->galleryMaker()->makeAction()->trigger();
    ASSERT_TRUE(finished.wait(120000));
    // The pages are turned to only after the build has finished, so the pictures show its result
    // and not a moment on the way.
    w->showPage(MainWindow::Page::Make);
    EXPECT_TRUE(w->grab().save(folder + "/job-4-built.png"));
    w->showPage(MainWindow::Page::Project);
    EXPECT_TRUE(w->grab().save(folder + "/job-5-project.png"));
    EXPECT_EQ(f.desktop.opened.value(0), QUrl::fromLocalFile(f.folders().documentDir() + "index.html"));
}
