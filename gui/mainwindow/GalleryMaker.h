#pragma once
// The make page's commands: building the open project's gallery (Ctrl+M) with its checks, the
// progress panel and abort, the page opened when it is written, the time taken, and a report of
// the pictures that could not be made; choosing, opening and resetting the output folder and
// names; showing the written page.
//
// While a build runs the pictures are written from the list and the page after them, so nothing
// may change the project: the make fields are off, the window is kept open and projects are kept
// from opening (BusyPart), and runningChanged tells the other commands that edit the project
// (pictures, crops, settings, new/open/close) to switch themselves off.
// Called on the UI thread only.

#include "mainwindow/BusyPart.h"

#include "build/GalleryBuild.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class DesktopServices;
class MakePage;
class ProjectSession;
class QAction;
class WindowServices;
struct ShellSettings;

class GalleryMaker : public QObject, public BusyPart {
    Q_OBJECT
public:
    GalleryMaker(WindowServices &window, ProjectSession &session, const ShellSettings &settings, MakePage &page,
                 DesktopServices &desktop);

    QAction *makeAction() const { return m_makeAction; }
    // The build itself, for observers of its progress and reports.
    GalleryBuild &build() { return m_build; }
    bool isRunning() const { return m_running; }
    // The watermark's font and colour, as the design settings set them.
    void setWatermarkFont(const TextFont &font) { m_watermarkFont = font; }

    bool refusesClose() override { return m_running; }
    bool blocksProjectOpen() const override { return m_running; }

    void make();
    // Opens the written page: a plain .htm/.html name in the gallery's output folder, when it exists.
    void showWrittenPage();
    // The enabling rules, evaluated now (also on a short beat, for changes made elsewhere).
    void updateCommands();
    // An empty output folder field gets the project's own folder (ProjectSession::proposedOutFolder).
    void proposeOutputFolder();

signals:
    void runningChanged(bool running);
    // The build has ended and its reports were shown.
    void buildFinished(bool pageWritten);

private:
    BuildOptions buildOptions() const;
    // False when folder holds the gallery of another project and the user does not want it replaced.
    bool mayWriteInto(const QString &folder) const;
    QList<ResizeJob> resizeJobs() const;
    void setRunning(bool running);
    void pageMade(const QString &pageFile, const QString &message);
    void finish(bool pageWritten, double seconds);
    void chooseOutFolder();
    void setStandardNames();

    WindowServices &m_window;
    ProjectSession &m_session;
    const ShellSettings &m_settings;
    MakePage &m_page;
    DesktopServices &m_desktop;
    BatchResizer m_resizer;
    GalleryBuild m_build;
    QAction *m_makeAction;
    QTimer m_commandBeat;
    TextFont m_watermarkFont;
    bool m_running = false;
    bool m_aborted = false;
    int m_jobCount = 0;
    QStringList m_failures;
    QStringList m_warnings; // pictures made from damaged files, "file: warning"
    QString m_pageError;
    QString m_manifestError;
    QString m_writtenPage; // opened in the browser once the build has ended
};
