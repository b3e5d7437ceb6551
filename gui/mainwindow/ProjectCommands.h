#pragma once
// The project commands of the main window (new, open, save, save as, close; open, rename, remove and
// clean up the recent projects) with their enabling rules, and the window side of the project
// session: its questions become message boxes over the window, its paths come from Qt's own file
// dialogs (the GTK dialog hides upper-case extensions), and the project fields move between the
// make and project pages and the gallery settings.
//
// Hooks for the parts that plug in: pictureDetailsStoreRequested (the details being edited go
// back into the pictures before the project is read), currentDesignRequested (a new project takes
// the design dialog's values), designPreparationRequested (the design dialog starts from a loaded
// project) and aspectChanged (the crop controls' sizes). Called on the UI thread only.

#include "appshell/ProjectSessionHost.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QObject>
#include <QTimer>

class MakePage;
class ProjectHistory;
class ProjectPage;
class ProjectSession;
class QAction;
class TabStrip;
class WindowServices;
struct ShellSettings;

class ProjectCommands : public QObject, public ProjectSessionHost {
    Q_OBJECT
public:
    ProjectCommands(WindowServices &window, ProjectSession &session, ShellSettings &settings, ProjectHistory &history,
                    MakePage &makePage, ProjectPage &projectPage, TabStrip &strip);

    QAction *newAction() const { return m_new; }
    QAction *openAction() const { return m_open; }
    QAction *saveAction() const { return m_save; }
    QAction *saveAsAction() const { return m_saveAs; }
    QAction *closeAction() const { return m_close; }
    QAction *renameAction() const { return m_rename; }
    QAction *removeAction() const { return m_remove; }
    QAction *removeMissingAction() const { return m_removeMissing; }

    // The enabling rules, evaluated now (also on a short beat, for changes made elsewhere).
    void updateCommands();
    // A build writes the project: new, open and close wait for it.
    void setBuildRunning(bool running);

    Answer ask(Msg key, const QVariantList &args, Buttons buttons) override;
    void showError(const QString &text) override;
    QString chooseSavePath(const QString &folder, const QString &name) override;
    void formToProject(GallerySettings &gallery) override;
    void projectToForm(const GallerySettings &gallery) override;
    void takeCurrentDesign(GallerySettings &gallery) override;
    void projectLoaded(const GallerySettings &gallery) override;
    void aspectApplied(QSize picture, QSize thumb, bool cropsCleared) override;
    void pathChanged(const QString &path) override;
    void historyChanged() override;
    void showPictureList() override;

signals:
    void pictureDetailsStoreRequested();
    void currentDesignRequested(GallerySettings &gallery);
    void designPreparationRequested(const GallerySettings &gallery);
    void aspectChanged(QSize picture, QSize thumb, bool cropsCleared);

private:
    QAction *newCommand(const QString &text, const QKeySequence &shortcut = {});
    void createActions();
    void placeActions();
    void open();
    // A recent project chosen on the project page; one whose file is gone is offered for removal.
    void openRecent(const QString &path);
    void saveAs();
    void rename();
    int selectedHistoryIndex() const;
    QFileDialog *projectDialog(const QString &title, const QString &folder, QFileDialog::AcceptMode mode);

    WindowServices &m_window;
    ProjectSession &m_session;
    ShellSettings &m_settings;
    ProjectHistory &m_history;
    MakePage &m_make;
    ProjectPage &m_page;
    TabStrip &m_strip;
    QAction *m_new = nullptr;
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_close = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_remove = nullptr;
    QAction *m_removeMissing = nullptr;
    QTimer m_commandBeat;
    bool m_buildRunning = false;
    // The identifier spin's value as the project set it: a stored number the spin cannot show (the
    // command line's 0) stays as it is until the user picks another.
    int m_identifierShown = 0;
};
