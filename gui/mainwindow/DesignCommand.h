#pragma once
// "設定" (Ctrl+E): the design settings dialog over the open project. OK makes the dialog's values a
// step of the project's edits (DesignEdit: the values go into the project and the picture
// proportions are applied, clearing crops made for other proportions); the behaviour switches go
// into the remembered settings either way. The dialog also
// answers the project workflow: a new project takes its current design, a loaded project is shown
// in it. Its "今すぐ確認" runs the forced update check, its association button zelAssoc.
//
// The dialog is made once the remembered settings are loaded (its developer controls follow them);
// before that the command does nothing. Off while a build runs. Called on the UI thread only.

#include <QObject>

class AppFolders;
class AssociationStarter;
class DesignDialog;
class GallerySettings;
class ProjectEdits;
class ProjectSession;
class QAction;
class UpdateOffer;
class WindowServices;
struct ShellSettings;

class DesignCommand : public QObject {
    Q_OBJECT
public:
    DesignCommand(WindowServices &window, ProjectSession &session, ShellSettings &settings, const AppFolders &folders,
                  ProjectEdits &edits, UpdateOffer &updates);

    QAction *action() const { return m_action; }
    DesignDialog *dialog() const { return m_dialog; }

    // Makes the dialog with the loaded settings' developer switch and behaviour.
    void createDialog();
    void showDialog();
    void setBuildRunning(bool running);
    void takeCurrentDesign(GallerySettings &gallery);
    void prepare(const GallerySettings &gallery);

private:
    WindowServices &m_window;
    ProjectSession &m_session;
    ShellSettings &m_settings;
    const AppFolders &m_folders;
    ProjectEdits &m_edits;
    UpdateOffer &m_updates;
    AssociationStarter *m_association;
    QAction *m_action;
    DesignDialog *m_dialog = nullptr;
};
