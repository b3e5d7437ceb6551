// Pictures of every page in both styles and of the about window, for looking at: set
// ZEL_SCREENSHOT_DIR to a folder to have them written there.
#include "ShellFixture.h"

#include "mainwindow/AboutWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

// Grabs every listed page and three menus once per style, then the about window. The files are
// named after style and page, so "carbon-make.png" and "classic-make.png" can be laid side by
// side.
TEST(Screenshots, PagesInBothStylesAndTheAboutWindow)
{
    const QString folder = qEnvironmentVariable("ZEL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    QDir().mkpath(folder);
    ShellFixture f;
    // Written before start, so that the window finds the setting when it is created.
    f.writeIni("[System]\r\nDebug=1\r\n");
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    const auto w = f.start({"zelHTML5Gallery", f.makeProject("Documents/旅行 2024.zel")});
    w->history().add(f.makeProject("Documents/家族.zel"), 48);
    // Making the project again rewrites the same file with the same contents and returns the same
    // path as the one opened above.
    w->history().add(f.makeProject("Documents/旅行 2024.zel"), 120);
    w->refreshHistory();
    const struct {
        MainWindow::Page page;
        const char *name;
    } pages[] = {{MainWindow::Page::PictureList, "pictures"},
                 {MainWindow::Page::Make, "make"},
                 {MainWindow::Page::Project, "project"},
                 {MainWindow::Page::DeveloperLog, "developer"}};
    for (const bool carbon : {true, false}) {
        w->setCarbon(carbon);
        QApplication::processEvents(); // the new palette reaches the widgets through posted events
        for (const auto &p : pages) {
            w->showPage(p.page);
            const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, carbon ? "carbon" : "classic", p.name);
            EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
        }
        const QString style = carbon ? "carbon" : "classic";
        const std::pair<QMenu *, const char *> menus[] = {
            {w->fileMenu(), "file"}, {w->viewMenu(), "view"}, {w->helpMenu(), "help"}};
        for (const auto &[menu, name] : menus) {
            // The menus are grabbed without being popped up, so nothing has laid them out yet;
            // this gives them the size their entries need.
            menu->adjustSize();
            const QString file = QStringLiteral("%1/%2-menu-%3.png").arg(folder, style, name);
            EXPECT_TRUE(menu->grab().save(file)) << file.toStdString();
        }
    }
    // The about window is never shown here, so it is prepared by hand before it is grabbed.
    w->aboutWindow()->init();
    EXPECT_TRUE(w->aboutWindow()->grab().save(folder + "/about.png"));
}
