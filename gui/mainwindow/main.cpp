// zelHTML5Gallery, the desktop gallery builder. One instance per user: a second start hands its
// project to the running one and ends.
#include "mainwindow/MainWindow.h"
#include "mainwindow/SystemDesktopServices.h"
#include "style/AppStyle.h"

#include "appshell/AppFolders.h"
#include "appshell/ProjectSession.h"
#include "appshell/SingleInstance.h"
#include "build/AppVersion.h"
#include "build/FileNameRoutines.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {

constexpr int wakeTimeoutMs = 5000;

// The project a start was given, absolute so that the running instance finds it from its own
// working folder; empty when the argument is not a project file.
QString projectArgument()
{
    const QString argument = QCoreApplication::arguments().value(1);
    return isProjectFile(argument) ? QFileInfo(argument).absoluteFilePath() : QString();
}

// The standard buttons and dialogs speak Japanese, as the rest of the program does.
void installJapaneseTranslations(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppFolders::productFolderName);
    QApplication::setApplicationVersion(AppVersion::current().shortVersion());
    // Ties the windows to the installed menu entry (its icon in the task bar on Wayland).
    QGuiApplication::setDesktopFileName(AppFolders::productFolderName);

    SingleInstance instance(SingleInstance::standardFolder(), AppFolders::productFolderName);
    if (!instance.becomePrimary()) {
        if (instance.wakePrimary(projectArgument(), wakeTimeoutMs))
            return 0;
        std::fprintf(stderr, "zelHTML5Gallery: the running instance does not answer (%s)\n",
                     qPrintable(instance.socketPath()));
        return 1;
    }

    QTranslator translator;
    installJapaneseTranslations(translator);
    applyAppStyle(true);
    SystemDesktopServices desktop;
    MainWindow window(AppFolders(AppFolders::standardRoots(QApplication::applicationDirPath())), desktop);
    QApplication::setWindowIcon(window.windowIcon());
    QObject::connect(&instance, &SingleInstance::wakeRequested, &window, &MainWindow::wake);
    window.initialise(QApplication::arguments());
    window.show();
    return app.exec();
}
