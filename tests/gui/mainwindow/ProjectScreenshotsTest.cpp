// Pictures of the project page, the make page during a build and the rename dialog, for looking
// at: set ZEL_SCREENSHOT_DIR to a folder to have them written there.
#include "DialogDriver.h"
#include "ShellFixture.h"

#include "mainwindow/BuildReportDialog.h"
#include "mainwindow/GalleryMaker.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/ProjectCommands.h"
#include "mainwindow/ProjectPage.h"
#include "mainwindow/RenameDialog.h"

#include "imaging/codecs/PictureFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

// Runs one window through the pages in turn, grabbing an image at each stage. The build is a real
// one of six generated pictures, so that the make page can be caught halfway.
TEST(Screenshots, ProjectPageMakePageDuringABuildAndRenameDialog)
{
    const QString folder = qEnvironmentVariable("ZEL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    QDir().mkpath(folder);
    ShellFixture f;
    // Presses OK on a message box should one open, so that the run is not held up waiting for a
    // person.
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    const QString trip = f.makeProject("Documents/旅行 2024.zel");
    const auto w = f.start({"zelHTML5Gallery", trip});
    w->history().add(f.makeProject("Documents/家族.zel"), 48);
    // No file is made for this entry, so the list also holds a project that does not exist.
    w->history().add(f.home() + "/Documents/gone/古い写真.zel", 7);
    w->history().add(trip, 120);
    w->refreshHistory();
    w->projectPage()->description()->setPlainText("2024年の夏の旅行。\n北海道と東北の写真。");
    w->projectPage()->historyList()->setCurrentRow(0);
    QStringList lines;
    for (int i = 0; i < 6; ++i) {
        QImage picture(1200, 800, QImage::Format_BGR888);
        // The red part rises by 30 with each picture, from 0 to 150, so that the six can be told
        // apart.
        picture.fill(QColor(30 * i, 100, 180));
        const QString path = f.home() + QStringLiteral("/pictures/p%1.jpg").arg(i);
        QDir().mkpath(f.home() + "/pictures");
        saveBitmapAsJpeg(path, picture, 90);
        lines << path + QChar(0x19);
    }
    w->session().pictures().setPictureLines(lines);
    for (const bool carbon : {true, false}) {
        w->setCarbon(carbon);
        QApplication::processEvents();
        w->showPage(MainWindow::Page::Project);
        EXPECT_TRUE(
            w->grab().save(QStringLiteral("%1/%2-project-page.png").arg(folder, carbon ? "carbon" : "classic")));
    }
    // The loop ends in the classic style; the images from here on are named and taken as carbon.
    w->setCarbon(true);
    QApplication::processEvents();

    // Rejected after the grab, so the project keeps its name.
    DialogDriver<RenameDialog> rename([&](RenameDialog *dialog) {
        EXPECT_TRUE(dialog->grab().save(folder + "/rename-dialog.png"));
        dialog->reject();
    });
    w->projectCommands()->renameAction()->trigger();

    w->showPage(MainWindow::Page::Make);
    w->makePage()->outFolder()->setText(f.home() + "/out");
    // A single thread keeps pictures from being made side by side, so the progress passes through
    // 2 on its own while the build is under way.
    w->makePage()->threadCount()->setValue(1);
    GalleryMaker &maker = *w->galleryMaker();
    // The grab happens inside the progress signal, which is delivered while the wait below runs
    // the event loop.
    QObject::connect(&maker.build(), &GalleryBuild::progressed, [&](int count) {
        if (count == 2)
            EXPECT_TRUE(w->grab().save(folder + "/carbon-make-page-building.png"));
    });
    QSignalSpy finished(&maker, &GalleryMaker::buildFinished);
    // Triggering a disabled action does nothing, so its state is brought up to date with the new
    // pictures and output folder first.
    maker.updateCommands();
    maker.makeAction()->trigger();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(w->grab().save(folder + "/carbon-make-page-after.png"));

    // The report is filled with ready-made messages, one failure and one warning, so that no
    // picture of the build has to go wrong for it.
    BuildReportDialog report({f.home() + "/pictures/broken.jpg: cannot decode: Not a JPEG file: starts with 0x6e 0x6f"},
                             true, w.get(), {f.home() + "/pictures/cut.jpg: Premature end of JPEG file"});
    report.show();
    EXPECT_TRUE(report.grab().save(folder + "/build-report-dialog.png"));
}
