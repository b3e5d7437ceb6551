#include "mainwindow/DesignCommand.h"

#include "mainwindow/AssociationStarter.h"
#include "mainwindow/DesignEdit.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectEdits.h"
#include "mainwindow/UpdateOffer.h"

#include "settings/DesignDialog.h"

#include <QAction>
#include <QUrl>
#include <memory>

DesignCommand::DesignCommand(MainWindow &window, UpdateOffer &updates)
    : QObject(&window), m_window(window), m_updates(updates), m_association(new AssociationStarter(&window)),
      m_action(new QAction(QStringLiteral("設定(&P)"), this))
{
    m_action->setIconText(QStringLiteral("設定"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The shortcut works while the menu bar is hidden.
    window.addAction(m_action);
    connect(m_action, &QAction::triggered, this, &DesignCommand::showDialog);
}

void DesignCommand::createDialog()
{
    if (m_dialog)
        return;
    const AppFolders &folders = m_window.folders();
    DesignDialogContext context;
    context.rscFolder = folders.rscDir();
    context.stdSettingFile = folders.stdSettingFile();
    context.helpDir = folders.helpDir();
    context.debug = m_window.settings().debug;
    context.projectFileName = [this] { return m_window.session().path(); };
    context.checkForUpdate = [this](QWidget *dialog) { m_updates.start(true, dialog); };
    context.associateProjectFiles = [this](QWidget *) { m_association->startForThisProgram(); };
    // The dialog opens only its help page; the window names it when it is missing.
    context.openUrl = [this](const QUrl &page) {
        m_window.openHelpPage(page.fileName());
        return true;
    };
    m_dialog = new DesignDialog(context, &m_window);
    m_dialog->setBehaviour(m_window.settings().behaviour);
    m_dialog->init(m_window.session().gallery());
}

void DesignCommand::setBuildRunning(bool running)
{
    m_action->setEnabled(!running);
}

void DesignCommand::showDialog()
{
    if (!m_dialog)
        return;
    ProjectSession &session = m_window.session();
    m_dialog->init(session.gallery());
    m_dialog->exec();
    m_window.settings().behaviour = m_dialog->behaviour();
    GallerySettings design = session.gallery();
    if (!m_dialog->wasAccepted() || !m_dialog->storeSettings(design))
        return;
    auto edit = std::make_unique<DesignEdit>(session, design, m_action->iconText());
    if (edit->changesAnything())
        m_window.projectEdits()->push(edit.release());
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
