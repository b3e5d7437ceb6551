/*
 * Supplies what the window tests share: a desktop that records requests instead of passing them
 * on, an answerer for message boxes, and a fixture that makes files under its own home folder and
 * starts a window there. The window is given the fixture's folders and its desktop, so a test
 * reads the effects from those afterwards.
 */
#include "ShellFixture.h"

#include "mainwindow/PicturePage.h"
#include "mainwindow/UpdateOffer.h"

#include "thumbnails/ThumbnailGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

bool FakeDesktop::open(const QUrl &target)
{
    opened << target;
    return openSucceeds;
}

void FakeDesktop::showInFileManager(const QString &file)
{
    foldersShown << file;
}

void FakeDesktop::openFolder(const QString &folder)
{
    foldersShown << folder;
}

QString FakeDesktop::selectFolder(const QString &, const QString &, QWidget *)
{
    return folderToChoose;
}

bool FakeDesktop::moveToTrash(const QString &path)
{
    trashed << path;
    // The files are listed before the removal, as they cannot be found afterwards. The folder is
    // really deleted, so callers see it gone.
    QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        filesTrashed << files.next();
    return QDir(path).removeRecursively();
}

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
{
    // A modal box blocks the code that opened it but still runs an event loop, and the timer fires
    // from there.
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswerer::answerOpenBox);
    m_poll.start(10);
}

void MessageBoxAnswerer::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box without the wanted button is left open and looked at again at the next tick.
    if (!box || !box->isVisible() || !box->button(m_answer))
        return;
    // Polling stops before the click, so a following box is left for another answerer. The box's
    // details are copied first because it may be gone after the click.
    m_poll.stop();
    ++count;
    title = box->windowTitle();
    text = box->text();
    position = box->frameGeometry().topLeft();
    icon = box->icon();
    format = box->textFormat();
    box->button(m_answer)->click();
}

bool waitForThumbnails(MainWindow &window)
{
    return QTest::qWaitFor([&window] { return window.picturePage()->grid()->loader().isIdle(); }, 10000);
}

ShellFixture::ShellFixture()
{
    folders().makeFolders();
}

AppFolders ShellFixture::folders() const
{
    // The program folder of the build tree, where rsc/ is made.
    const QString programDir = QDir(QStringLiteral(ZEL_RSC_DIR "..")).absolutePath();
    return AppFolders({programDir, home() + "/Documents", home() + "/share", home() + "/Pictures"});
}

void ShellFixture::writeIni(const QByteArray &text) const
{
    QFile file(folders().iniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString ShellFixture::makeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = QDir(home()).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QString ShellFixture::makeProject(const QString &name) const
{
    QFile standard(QStringLiteral(ZEL_RSC_DIR "stdSetting.zel"));
    EXPECT_TRUE(standard.open(QIODevice::ReadOnly));
    return makeFile(name, standard.readAll());
}

std::unique_ptr<MainWindow> ShellFixture::start(const QStringList &arguments)
{
    auto window = std::make_unique<MainWindow>(folders(), desktop);
    // The weekly check at start asks a local port where nothing listens, never the real server.
    window->updateOffer()->setServer(QUrl(QStringLiteral("http://127.0.0.1:1/")), QUrl(), home() + "/ZelSlider.ini");
    // The wait below only counts a signal that arrives while it runs, so the first-show step has
    // to come from the event loop after show().
    QSignalSpy started(window.get(), &MainWindow::started);
    window->initialise(arguments);
    window->show();
    EXPECT_TRUE(started.wait(10000)) << "the first-show step did not run";
    return window;
}
