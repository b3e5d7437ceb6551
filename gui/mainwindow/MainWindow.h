#pragma once
// The main window of the desktop program: the page strip over four pages (picture list, make,
// project, developer log), the menus, the styles, the remembered settings and history, and the
// life cycle from start to close.
//
// Life cycle: construct (folders made, the standard settings copied into the work folder), then
// initialise() once every window exists (settings and history loaded, the command line's project,
// the plug-in script), then show: 100 ms after the first show the current project is opened, or
// the standard settings are used. A close is refused and retried every 500 ms while a registered
// BusyPart refuses it; an accepted close saves the settings and the history and, when asked,
// moves the work folders to the trash.
//
// Hooks for the parts that plug in later: the pages and the strip's button groups, the menus,
// BusyPart registration, openProject (the single entry point for opening a project) and the
// signals below. The commands reach the window only through WindowServices; the window places
// their actions in its menus and strip. Called on the UI thread only.

#include "appshell/AppFolders.h"
#include "appshell/ProjectHistory.h"
#include "appshell/ProjectSession.h"
#include "appshell/ShellSettings.h"
#include "mainwindow/WindowServices.h"

#include <QMainWindow>
#include <QTimer>

class AboutWindow;
class BusyPart;
class DesignCommand;
class DesktopServices;
class DeveloperPage;
class GalleryMaker;
class MakePage;
class PictureCommands;
class PicturePage;
class ProjectCommands;
class ProjectEdits;
class ProjectPage;
class UpdateOffer;
class QActionGroup;
class QStackedWidget;
class TabStrip;

class MainWindow : public QMainWindow, public WindowServices {
    Q_OBJECT
public:
    enum class Page { PictureList, Make, Project, DeveloperLog };
    static constexpr int firstShowDelayMs = 100;
    static constexpr int closeRetryMs = 500;

    MainWindow(const AppFolders &folders, DesktopServices &desktop, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Runs once after every window exists. arguments: the program's command line, the program first.
    void initialise(const QStringList &arguments);

    // Opens path as the current project (an empty path: a new project). With SaveQuestions::Ask,
    // the open project's save questions come first and may stop it. Refused while a build runs.
    // True when a project file was loaded.
    bool openProject(const QString &path, SaveQuestions questions) override;
    // Opens path with the save questions as soon as no modal dialog, build or start-up step is
    // in the way (a project handed over by a later start).
    void requestProjectOpen(const QString &path);
    // A later start asked for this window: it comes to the front and opens projectPath if given.
    void wake(const QString &projectPath);

    void addBusyPart(BusyPart *part);
    // A line of the developer log (also written to stderr in developer mode).
    void showLog(const QString &line) override;
    // Opens a page of the help folder in the browser; a missing page is named in a message over the
    // window (or the dialog) in front.
    void openHelpPage(const QString &page) override;
    QWidget *dialogParent() override { return this; }
    void showStatus(const QString &text) override;
    void showProjectName(const QString &path) override;
    void showPictureList() override { showPage(Page::PictureList); }
    void showPage(Page page);
    Page currentPage() const;
    QWidget *page(Page page) const;
    TabStrip *tabStrip() const { return m_strip; }
    PicturePage *picturePage() const { return m_picturePage; }
    ProjectPage *projectPage() const { return m_projectPage; }
    MakePage *makePage() const { return m_makePage; }
    ProjectCommands *projectCommands() const { return m_projectCommands; }
    ProjectEdits *projectEdits() const { return m_edits; }
    GalleryMaker *galleryMaker() const { return m_maker; }
    PictureCommands *pictureCommands() const { return m_pictureCommands; }
    DesignCommand *designCommand() const { return m_design; }
    UpdateOffer *updateOffer() const { return m_updates; }
    DeveloperPage *developerPage() const { return m_developerPage; }
    AboutWindow *aboutWindow() const { return m_about; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *sortMenu() const { return m_sortMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QAction *captionAction() const { return m_captions; }
    QAction *menuBarAction() const { return m_showMenuBar; }

    // The remembered state as loaded; the settings dialog edits settings().behaviour. The style,
    // the menu bar, the geometry and the project path are taken from the window when saving.
    ShellSettings &settings() { return m_settings; }
    const AppFolders &folders() const { return m_folders; }
    ProjectHistory &history() { return m_history; }
    ProjectSession &session() { return m_session; }
    // Shows the history after a change to it.
    void refreshHistory();

    bool isCarbon() const override;
    void setCarbon(bool carbon);
    int captionSet() const { return m_settings.captionSet; }
    void setCaptionSet(int index);
    // Whether the picture details are shown: the help key then opens the details tutorial.
    void setPictureDetailsShown(bool shown) { m_pictureDetailsShown = shown; }

    // The window caption for a project path: the product name, then " [ base name ]" when set, and
    // the place of the modified mark ("[*]").
    static QString captionFor(const QString &projectPath);

signals:
    void pageShown(MainWindow::Page page);
    void captionSetChanged(int index);
    // A close was asked for: edits held in controls go back into the project now.
    void closeRequested();
    void projectOpened(const QString &path);
    // The first-show step has run (the project is open, or the standard settings are in use).
    void started();
    // The close was accepted and the settings are saved.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createPages();
    void createActions();
    void createMenus();
    void createPictureParts();
    void placePictureActions();
    void noteUnsavedEdits();
    void fillFileMenu();
    QAction *newAction(const QString &text, const QKeySequence &shortcut = {});
    void loadSettings();
    void saveSettings();
    void placeWindow();
    void takeCommandLineProject(const QStringList &arguments);
    void prepareScript();
    void firstShow();
    static void focusFirstControl(QWidget *shownPage);
    void setCurrentProject(const QString &path);
    bool askToSaveProject();
    bool anyPartRefusesClose();
    bool anyPartBlocksProjectOpen() const;
    bool projectOpenBlocked() const;
    void openPendingProject();
    void openHelp();
    void showAbout();

    AppFolders m_folders;
    DesktopServices &m_desktop;
    ShellSettings m_settings;
    ProjectHistory m_history;
    ProjectSession m_session;
    QList<BusyPart *> m_busyParts;

    TabStrip *m_strip = nullptr;
    QStackedWidget *m_pages = nullptr;
    PicturePage *m_picturePage = nullptr;
    ProjectPage *m_projectPage = nullptr;
    MakePage *m_makePage = nullptr;
    ProjectCommands *m_projectCommands = nullptr;
    ProjectEdits *m_edits = nullptr;
    GalleryMaker *m_maker = nullptr;
    PictureCommands *m_pictureCommands = nullptr;
    UpdateOffer *m_updates = nullptr;
    DesignCommand *m_design = nullptr;
    DeveloperPage *m_developerPage = nullptr;
    AboutWindow *m_about = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_sortMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_developerMenu = nullptr;
    QList<QAction *> m_pageActions;
    QAction *m_showMenuBar = nullptr;
    QAction *m_captions = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_styleCarbon = nullptr;
    QAction *m_styleClassic = nullptr;
    QAction *m_toggleStyle = nullptr;

    QTimer m_firstShowTimer;
    QTimer m_closeRetry;
    QTimer m_openRetry;
    QString m_pendingOpen;
    bool m_initialised = false;
    bool m_firstShown = false;
    bool m_started = false;
    bool m_pictureDetailsShown = false;
};
