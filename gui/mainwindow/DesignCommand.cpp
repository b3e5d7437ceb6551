/*
 * Connects the settings dialog to the open project, the remembered settings and the undoable
 * edits. createDialog() must run first, since the other methods that use the dialog do nothing
 * without it. showDialog() then loads the project's design into the dialog, runs it and turns an
 * accepted change into a DesignEdit.
 */
#include "mainwindow/DesignCommand.h"

#include "mainwindow/AssociationStarter.h"
#include "mainwindow/DesignEdit.h"
#include "mainwindow/ProjectEdits.h"
#include "mainwindow/UpdateOffer.h"
#include "mainwindow/WindowServices.h"

#include "appshell/AppFolders.h"
#include "appshell/ProjectSession.h"
#include "appshell/ShellSettings.h"
#include "settings/DesignDialog.h"
#include "style/AccessibleNames.h"

#include <QAction>
#include <QUrl>
#include <memory>

DesignCommand::DesignCommand(WindowServices &window, ProjectSession &session, ShellSettings &settings,
                             const AppFolders &folders, ProjectEdits &edits, UpdateOffer &updates)
    : QObject(window.dialogParent()), m_window(window), m_session(session), m_settings(settings), m_folders(folders),
      m_edits(edits), m_updates(updates), m_association(new AssociationStarter(window.dialogParent())),
      m_action(new QAction(QStringLiteral("設定(&P)"), this))
{
    m_action->setIconText(QStringLiteral("設定"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The shortcut works while the menu bar is hidden.
    window.dialogParent()->addAction(m_action);
    connect(m_action, &QAction::triggered, this, &DesignCommand::showDialog);
}

void DesignCommand::createDialog()
{
    if (m_dialog)
        return;
    DesignDialogContext context;
    context.rscFolder = m_folders.rscDir();
    context.stdSettingFile = m_folders.stdSettingFile();
    context.helpDir = m_folders.helpDir();
    // Read once, when the dialog is made; a later change of the debug setting does not reach it.
    context.debug = m_settings.debug;
    context.projectFileName = [this] { return m_session.path(); };
    // Without an update server the callback stays unset.
    if (m_updates.hasServer())
        context.checkForUpdate = [this](QWidget *dialog) { m_updates.startForced(dialog); };
    context.associateProjectFiles = [this](QWidget *) { m_association->startForThisProgram(); };
    // The dialog opens only its help page; the window names it when it is missing.
    context.openUrl = [this](const QUrl &page) {
        m_window.openHelpPage(page.fileName());
        return true;
    };
    m_dialog = new DesignDialog(context, m_window.dialogParent());
    m_dialog->setBehaviour(m_settings.behaviour);
    m_dialog->init(m_session.gallery());
    nameComboBoxParts(m_dialog);
}

void DesignCommand::setBuildRunning(bool running)
{
    // Disabling the action stops its shortcut as well; showDialog() itself does not test for a
    // running build.
    m_action->setEnabled(!running);
}

void DesignCommand::showDialog()
{
    if (!m_dialog)
        return;
    // Filled again at each opening, so undone edits or values left from a cancelled dialog do not
    // show.
    m_dialog->init(m_session.gallery());
    m_dialog->exec();
    m_settings.behaviour = m_dialog->behaviour();
    // The dialog writes into a copy. The project itself is left alone until the edit is carried
    // out, so a cancelled dialog or a failed storeSettings() changes nothing in it.
    GallerySettings design = m_session.gallery();
    if (!m_dialog->wasAccepted() || !m_dialog->storeSettings(design))
        return;
    auto edit = std::make_unique<DesignEdit>(m_session, design, m_action->iconText());
    // An edit without changes is dropped by the unique_ptr, which leaves no empty undo step;
    // otherwise release() hands the edit to push().
    if (edit->changesAnything())
        m_edits.push(edit.release());
}

void DesignCommand::takeCurrentDesign(GallerySettings &gallery)
{
    if (m_dialog)
        m_dialog->storeSettings(gallery);
}

void DesignCommand::prepare(const GallerySettings &gallery)
{
    if (m_dialog)
        m_dialog->init(gallery);
}
