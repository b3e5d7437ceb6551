/*
 * Drives a real main window through starts, key presses, menu actions and closes, and checks what
 * the user sees and what ends up on disk. ShellFixture gives each test its own home folder, ini
 * file and a desktop that records what it is asked to open or trash. A second start on the same
 * fixture reads what the first window left there, which is how persistence is tested. FakeBuild
 * plays a running build through one flag, so a test decides when a close or a waiting project may
 * go ahead. What the window does later by itself is awaited with signal spies or qWaitFor, because
 * it needs a running event loop.
 */
#include "ShellFixture.h"

#include "mainwindow/BusyPart.h"
#include "mainwindow/DeveloperPage.h"
#include "mainwindow/ProjectPage.h"

#include "appshell/IniFile.h"
#include "build/MessageCatalogue.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A build as the make page will report it.
class FakeBuild : public BusyPart {
public:
    // Both answers below follow this flag. Clearing it sends no signal, so the window learns of
    // the build's end only by asking again.
    bool running = true;
    // Counts the close attempts that reached this part. A count above the number of close() calls
    // in a test shows that the window tried again by itself.
    int asked = 0;
    bool refusesClose() override
    {
        ++asked;
        return running;
    }
    // Leaves the counter alone, so asking whether a project may open is not mistaken for a close
    // attempt.
    bool blocksProjectOpen() const override { return running; }
};

// Compares the whole text, including the & and the key in brackets, and searches the actions added
// to the window itself. Null when none matches, so callers that trigger the result at once depend
// on the exact label.
QAction *windowAction(const MainWindow &window, const QString &text)
{
    for (QAction *action : window.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Returns the entry in the bar rather than the menu, so a test can check whether the entry is
// visible and still reach the menu behind it.
QAction *menuAction(const QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

TEST(MainWindow, FirstStartDefaults)
{
    ShellFixture f;
    const auto w = f.start();
    // The [*] is Qt's placeholder for the modified mark: windowTitle() returns it as it stands,
    // though the user sees no such text.
    EXPECT_EQ(w->windowTitle(), "ゼルHTML5ギャラリー[*]");
    EXPECT_EQ(w->currentPage(), MainWindow::Page::PictureList);
    EXPECT_TRUE(w->isCarbon());
    EXPECT_TRUE(w->menuBar()->isVisible());
    EXPECT_EQ(w->captionSet(), 0);
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->size(), QSize(1000, 700)) << "the design size";
    // The menu is there but hidden; the start with Debug=1 in DeveloperModeShowsTheLogPage finds
    // the same entry visible.
    EXPECT_FALSE(menuAction(w->menuBar(), "&myMenu")->isVisible());
    EXPECT_EQ(w->session().path(), "");
    EXPECT_FALSE(w->settings().behaviour.watermark);
    EXPECT_TRUE(w->settings().behaviour.checkUpdate);
    EXPECT_EQ(w->settings().lastPictFolder, f.home() + "/Pictures/");
    EXPECT_TRUE(QFile::exists(f.folders().stdSettingFile())) << "the standard settings were copied";
    EXPECT_EQ(w->projectPage()->historyList()->count(), 0);
}

TEST(MainWindow, KeysSwitchPagesMenuBarCaptionsAndStyle)
{
    ShellFixture f;
    const auto w = f.start();
    // Shortcuts work in the active window, so keys sent before the activation would be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        Qt::Key key;
        MainWindow::Page page;
    } pages[] = {{Qt::Key_F3, MainWindow::Page::Make},
                 {Qt::Key_F4, MainWindow::Page::Project},
                 {Qt::Key_F2, MainWindow::Page::PictureList}};
    // F2 comes last for two reasons: the window already starts on the picture list, so pressing it
    // first would prove nothing, and the keys tested below start from that page.
    for (const auto &p : pages) {
        QTest::keyClick(w.get(), p.key);
        EXPECT_EQ(w->currentPage(), p.page);
    }

    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_FALSE(w->menuBar()->isVisible());
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(w->menuBar()->isVisible()) << "the shortcut works while the menu bar is hidden";

    QSignalSpy captions(w.get(), &MainWindow::captionSetChanged);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w.get(), Qt::Key_F6);
    ASSERT_EQ(captions.size(), 5);
    // Index 3 is the fourth press. It reports 4, the highest set, and the fifth press wraps round
    // to 0.
    EXPECT_EQ(captions.at(3).at(0).toInt(), 4);
    EXPECT_EQ(w->captionSet(), 0) << "five presses come back to file names only";

    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_FALSE(w->isCarbon());
    // Checks the colours really in use as well as the flag: with the style off, the application
    // has the standard window colour again.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              QApplication::style()->standardPalette().color(QPalette::Window));
    QTest::keyClick(w.get(), Qt::Key_F4);
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_FALSE(w->isCarbon()) << "F7 switches the style on the picture-list page only";
    QTest::keyClick(w.get(), Qt::Key_F2);
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_TRUE(w->isCarbon());
}

TEST(MainWindow, EveryMenuGivesEachAccessKeyOnce)
{
    ShellFixture f;
    const auto w = f.start();
    // The bar's own entries form the first group and each menu another, as an access key has to be
    // unique only among entries shown together.
    QList<QList<QAction *>> menus{w->menuBar()->actions()};
    for (QAction *entry : w->menuBar()->actions()) {
        if (entry->menu())
            menus.append(entry->menu()->actions());
    }
    for (const QList<QAction *> &actions : menus) {
        QMap<QChar, QString> taken;
        for (QAction *action : actions) {
            // A doubled && is a literal ampersand in Qt. Removed first, it cannot pass for a key:
            // "A && B(&C)" gives C.
            const QString text = QString(action->text()).remove(QStringLiteral("&&"));
            const qsizetype at = text.indexOf(u'&');
            // Entries without an access key drop out here, among them separators, whose text is
            // empty.
            if (at < 0 || at + 1 >= text.size())
                continue;
            // Access keys ignore case, so &a and &A count as a clash.
            const QChar key = text.at(at + 1).toUpper();
            EXPECT_FALSE(taken.contains(key)) << qPrintable(action->text()) << " and " << qPrintable(taken.value(key));
            taken.insert(key, action->text());
        }
    }
}

TEST(MainWindow, HelpCommandsGoThroughTheDesktop)
{
    ShellFixture f;
    const auto w = f.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F1);
    // The same key must now lead to another page, as F1 follows what the window is showing.
    w->setPictureDetailsShown(true);
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_EQ(f.desktop.opened.size(), 2);
    EXPECT_EQ(f.desktop.opened.at(0), QUrl::fromLocalFile(f.folders().helpDir() + "tutorial01.html"));
    EXPECT_EQ(f.desktop.opened.at(1), QUrl::fromLocalFile(f.folders().helpDir() + "tutorial02.html"));

    // Has to exist before the call: the box is answered while openHelpPage is still running, and
    // the count is read right after it returns.
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    w->openHelpPage("missing.html");
    EXPECT_EQ(f.desktop.opened.size(), 2) << "a missing page is not handed to the browser";
    EXPECT_EQ(answerer.count, 1);
    EXPECT_TRUE(answerer.text.contains(f.folders().helpDir() + "missing.html")) << answerer.text.toStdString();

    f.desktop.openSucceeds = false;
    MessageBoxAnswerer failed(QMessageBox::Ok);
    w->openHelpPage("tutorial02.html");
    EXPECT_EQ(failed.count, 1) << "a browser that did not start is told";
    EXPECT_EQ(failed.text,
              formatMessage(Msg::BrowserNotStarted, {f.folders().helpDir() + "tutorial02.html"}).replace('\r', '\n'));
}

TEST(MainWindow, SettingsAndHistorySurviveARestart)
{
    ShellFixture f;
    const QString project = f.makeProject("p/trip.zel");
    f.writeIni("; my notes\r\n"
               "[Plugin]\r\n"
               "Colour=blue\r\n"
               "[Setting]\r\n"
               "WaterMark=© 2024 me\r\n");
    {
        // The inner scope destroys this window before the next one starts, so the values checked
        // below can come only from the files.
        const auto w = f.start();
        EXPECT_EQ(w->settings().behaviour.watermarkText, "© 2024 me");
        windowAction(*w, "Classic テーマ(F7)(&A)")->trigger();
        windowAction(*w, "メニューバー表示(&M)")->trigger();
        w->setCaptionSet(3);
        w->setGeometry(QRect(20, 30, 640, 480));
        // The entry added last must come first after the restart, and a path that does not exist
        // is kept: the lines read project|7, then /gone/old.zel|2.
        w->history().add("/gone/old.zel", 2);
        w->history().add(project, 7);
        w->settings().behaviour.demoMode = true;
        QSignalSpy closed(w.get(), &MainWindow::closed);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(closed.size(), 1);
    }
    const auto w = f.start();
    EXPECT_FALSE(w->isCarbon());
    EXPECT_FALSE(w->menuBar()->isVisible());
    EXPECT_EQ(w->captionSet(), 3);
    EXPECT_EQ(w->geometry(), QRect(20, 30, 640, 480));
    EXPECT_TRUE(w->settings().behaviour.demoMode);
    EXPECT_EQ(w->history().lines(), QStringList({project + "|7", "/gone/old.zel|2"}));
    EXPECT_EQ(w->projectPage()->historyList()->count(), 2);
    // Reads the file itself, since the window's settings could not show lines the program does not
    // know.
    const QStringList ini = IniFile(f.folders().iniFile()).lines();
    EXPECT_EQ(ini.mid(0, 3), QStringList({"; my notes", "[Plugin]", "Colour=blue"})) << "unknown lines stay first";
    EXPECT_TRUE(ini.contains("WaterMark=© 2024 me"));
}

TEST(MainWindow, WhichProjectOpensAtStart)
{
    ShellFixture f;
    const QString remembered = f.makeProject("old/my.gallery.zel");
    const QString given = f.makeProject("work/p.zel");
    f.makeFile("work/notes.txt");
    const QString previousFolder = QDir::currentPath();
    // The relative p.zel can only be made absolute against the current folder. That folder belongs
    // to the whole process, so it is put back after the loop; the checks inside are EXPECTs, which
    // let a failed case still get there.
    QDir::setCurrent(f.home() + "/work");
    const struct {
        const char *what;
        QByteArray ini;
        QStringList arguments;
        QString expected;
    } cases[] = {
        {"the remembered project", "[Project]\nProjectFile=" + remembered.toUtf8(), {"zel"}, remembered},
        {"not when opening it is switched off",
         "[Project]\nProjectFile=" + remembered.toUtf8() + "\n[Setting]\nChAutoOpenLastProject=0",
         {"zel"},
         ""},
        {"a remembered project that is gone", "[Project]\nProjectFile=" + f.home().toUtf8() + "/none.zel", {"zel"}, ""},
        {"the command line's project, made absolute",
         "[Project]\nProjectFile=" + remembered.toUtf8(),
         {"zel", "p.zel"},
         given},
        {"not a project on the command line",
         "[Project]\nProjectFile=" + remembered.toUtf8(),
         {"zel", "notes.txt"},
         remembered},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        f.writeIni(c.ini);
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        const auto w = f.start(c.arguments);
        EXPECT_EQ(w->session().path(), c.expected);
        EXPECT_EQ(w->projectPage()->currentProject(), c.expected);
        EXPECT_EQ(w->windowTitle(), MainWindow::captionFor(c.expected));
        // The fixture's projects hold no pictures, so one box shows that a project was really
        // opened. No box for an empty path also shows that a remembered project that is gone is
        // passed over silently.
        EXPECT_EQ(answerer.count, c.expected.isEmpty() ? 0 : 1) << "a project without pictures is reported";
        if (answerer.count)
            EXPECT_EQ(answerer.text, formatMessage(Msg::PicturesInaccessible).replace('\r', '\n'));
    }
    QDir::setCurrent(previousFolder);
    // Only the folder and the last suffix are dropped: my.gallery.zel becomes my.gallery.
    EXPECT_EQ(MainWindow::captionFor(remembered), "ゼルHTML5ギャラリー [ my.gallery ][*]");
}

TEST(MainWindow, CloseWaitsForARunningBuild)
{
    ShellFixture f;
    const auto w = f.start();
    FakeBuild build;
    w->addBusyPart(&build);
    QSignalSpy closed(w.get(), &MainWindow::closed);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFile::exists(f.folders().iniFile())) << "nothing is saved while the close is refused";
    // The first request came from close() above; the second can come only from the window's own
    // retry while qWaitFor runs the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return build.asked >= 2; }, 5000)) << "the close is retried";
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_TRUE(w->isVisible());
    // close() is not called again: the refused close must complete by itself once the build has
    // ended.
    build.running = false;
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(f.folders().iniFile()));
}

TEST(MainWindow, ProjectFromALaterStartOpensWhenTheBuildEnds)
{
    ShellFixture f;
    const QString project = f.makeProject("p/handed over.zel");
    const auto w = f.start();
    FakeBuild build;
    w->addBusyPart(&build);
    QSignalSpy opened(w.get(), &MainWindow::projectOpened);
    // Minimised first, to show that the wake brings the window back at once even though the
    // project has to wait.
    w->showMinimized();
    w->wake(project);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(opened.isEmpty()) << "not while the build runs";
    // Waits longer than one retry interval, so a retry that ignored the build would be caught
    // here.
    EXPECT_FALSE(opened.wait(MainWindow::closeRetryMs + 300));
    build.running = false;
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_EQ(opened.at(0).at(0).toString(), project);
    EXPECT_EQ(w->session().path(), project);
    // The build has ended, so nothing but the path itself can keep these two calls from opening a
    // project.
    w->wake(f.home() + "/p/missing.zel");
    w->wake(QString());
    EXPECT_FALSE(opened.wait(MainWindow::closeRetryMs + 300)) << "a bare wake or a missing file opens nothing";
}

TEST(MainWindow, ResetAtExitTrashesTheSavedWorkTree)
{
    ShellFixture f;
    const auto w = f.start();
    // Gives the history something to save, so that its file is among those trashed and the empty
    // history after the restart means something.
    w->history().add(f.makeProject("p.zel"), 1);
    w->settings().behaviour.resetAtExit = true;
    ASSERT_TRUE(w->close());
    const AppFolders folders = f.folders();
    // One request for the whole folder, not one for each file. cleanPath makes a trailing slash
    // irrelevant to the comparison.
    EXPECT_EQ(f.desktop.trashed, QStringList({QDir::cleanPath(folders.workDir())}));
    EXPECT_TRUE(f.desktop.filesTrashed.contains(folders.iniFile())) << "the settings were saved first";
    EXPECT_TRUE(f.desktop.filesTrashed.contains(folders.historyFile()));
    EXPECT_TRUE(QDir(folders.iniDir()).isEmpty());
    const auto next = f.start();
    EXPECT_EQ(next->history().size(), 0);
    EXPECT_TRUE(next->isCarbon());
}

TEST(MainWindow, DeveloperModeShowsTheLogPage)
{
    ShellFixture f;
    f.writeIni("[System]\r\nDebug=1\r\n");
    const auto w = f.start({"zelHTML5Gallery", "--x"});
    QAction *developerMenu = menuAction(w->menuBar(), "&myMenu");
    ASSERT_TRUE(developerMenu && developerMenu->isVisible());
    developerMenu->menu()->actions().first()->trigger();
    EXPECT_EQ(w->currentPage(), MainWindow::Page::DeveloperLog);
    QStringList lines;
    for (int i = 0; i < w->developerPage()->log()->count(); ++i)
        lines << w->developerPage()->log()->item(i)->text();
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith("CPU ="));
    EXPECT_EQ(lines.mid(1, 2), QStringList({"0 zelHTML5Gallery", "1 --x"}));
}
