/*
 * Carries out the project commands and acts as the host of the ProjectSession. Commands go out to
 * the session, the history or the window, and the session calls back here to ask questions, choose
 * a save path, move settings between the form and GallerySettings, and report a new path or
 * history. Matters that belong to other parts, such as the design and picture details, are passed
 * on as signals. The enabling rules are kept in updateCommands(), which runs after these events
 * and on a timer.
 */
#include "mainwindow/ProjectCommands.h"

#include "mainwindow/MakePage.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/ProjectPage.h"
#include "mainwindow/RenameDialog.h"
#include "mainwindow/TabStrip.h"
#include "mainwindow/WindowServices.h"

#include "appshell/ProjectHistory.h"
#include "appshell/ProjectSession.h"
#include "appshell/ShellSettings.h"
#include "base/TextFile.h"
#include "build/MessageCatalogue.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Interval of the timer that recomputes the enabling rules. It picks up changes for which no
// signal is connected here, such as the session's picture count.
constexpr int projectCommandBeatMs = 250;

QMessageBox::StandardButtons boxButtons(ProjectSessionHost::Buttons buttons)
{
    switch (buttons) {
    case ProjectSessionHost::Buttons::Ok:
        return QMessageBox::Ok;
    case ProjectSessionHost::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case ProjectSessionHost::Buttons::YesNoCancel:
        // Leaves the switch for the return below, which also serves any value outside the three
        // named ones.
        break;
    }
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
}

ProjectSessionHost::Answer answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return ProjectSessionHost::Answer::Ok;
    case QMessageBox::Yes:
        return ProjectSessionHost::Answer::Yes;
    case QMessageBox::No:
        return ProjectSessionHost::Answer::No;
    // Cancel lands here, and so does any result other than the three above, so an unexpected one
    // is never taken for consent.
    default:
        return ProjectSessionHost::Answer::Cancel;
    }
}

// The project dialog in save mode: the name typed always gets ".zel" unless it ends so already.
// QFileDialog adds its default suffix only to names that are no folder and have no dot, and it
// selects a folder of the typed name, so "big" beside a folder "big" would step into that folder.
class ProjectSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // This is the object name of the name field in Qt's own file dialog, which projectDialog()
        // asks for by turning the native one off. If the field is not found, typed stays empty and
        // the name is left as it is.
        auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = nameEdit ? nameEdit->text().trimmed() : QString();
        // The test ignores case: "big" becomes "big.zel" and "big.v2" becomes "big.v2.zel", while
        // "BIG.ZEL" stays. An empty name goes to the base class unchanged.
        if (!typed.isEmpty() && !typed.endsWith(QStringLiteral(".zel"), Qt::CaseInsensitive)) {
            const QString name = typed + QStringLiteral(".zel");
            selectFile(name); // drops the folder selected for the typed name
            // Written after selectFile(), so the field holds the full name when the base class
            // reads it, whatever the selection left there.
            nameEdit->setText(name);
        }
        QFileDialog::accept();
    }
};

QToolButton *commandButton(QAction *action, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

ProjectCommands::ProjectCommands(WindowServices &window, ProjectSession &session, ShellSettings &settings,
                                 ProjectHistory &history, MakePage &makePage, ProjectPage &projectPage, TabStrip &strip)
    : QObject(window.dialogParent()), m_window(window), m_session(session), m_settings(settings), m_history(history),
      m_make(makePage), m_page(projectPage), m_strip(strip)
{
    createActions();
    placeActions();
    // The actions must exist before this call: the session can now call pathChanged() or
    // historyChanged(), and both end in updateCommands(), which uses every action.
    session.setHost(this);
    session.setHistory(&history);
    connect(&m_page, &ProjectPage::historySelectionChanged, this, &ProjectCommands::updateCommands);
    connect(&m_page, &ProjectPage::projectChosen, this, &ProjectCommands::openRecent);
    connect(&m_commandBeat, &QTimer::timeout, this, &ProjectCommands::updateCommands);
    m_commandBeat.start(projectCommandBeatMs);
    updateCommands();
}

QAction *ProjectCommands::newCommand(const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    // Shortcuts keep working while the menu bar is hidden.
    m_window.dialogParent()->addAction(action);
    return action;
}

void ProjectCommands::createActions()
{
    m_new = newCommand(QStringLiteral("新規(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // New and Close both open the empty path; the difference is that New lets the user be asked
    // about saving and Close skips the questions.
    connect(m_new, &QAction::triggered, this,
            [this] { m_window.openProject(QString(), WindowServices::SaveQuestions::Ask); });
    m_open = newCommand(QStringLiteral("開く(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_open, &QAction::triggered, this, &ProjectCommands::open);
    m_save = newCommand(QStringLiteral("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_save, &QAction::triggered, this, [this] { m_session.save(); });
    m_saveAs = newCommand(QStringLiteral("名前を付けて保存(&A)..."));
    connect(m_saveAs, &QAction::triggered, this, &ProjectCommands::saveAs);
    m_close = newCommand(QStringLiteral("閉じる(&C)"));
    m_close->setToolTip(QStringLiteral("プロジェクトを保存せずに閉じる"));
    connect(m_close, &QAction::triggered, this,
            [this] { m_window.openProject(QString(), WindowServices::SaveQuestions::Skip); });

    m_rename = newCommand(QStringLiteral("名前を変更(&R)"));
    connect(m_rename, &QAction::triggered, this, &ProjectCommands::rename);
    m_remove = newCommand(QStringLiteral("リストから削除(&D)"));
    m_remove->setToolTip(QStringLiteral("履歴から削除します"));
    connect(m_remove, &QAction::triggered, this, [this] {
        m_history.removeAt(m_page.selectedHistoryIndex());
        historyChanged();
    });
    m_removeMissing = newCommand(QStringLiteral("存在しないプロジェクトを履歴から削除"));
    connect(m_removeMissing, &QAction::triggered, this, [this] {
        m_history.clearNonExisting();
        historyChanged();
    });
}

void ProjectCommands::placeActions()
{
    const std::pair<QAction *, const char *> buttons[] = {{m_new, "新規"}, {m_open, "開く"}, {m_save, "保存"}};
    for (const auto &[action, text] : buttons) {
        // The icon text is a separate short label for buttons, so the menus keep the longer text
        // with its mnemonic.
        action->setIconText(QString::fromUtf8(text));
        m_strip.addButton(TabStrip::Group::Project, action);
    }

    QListWidget *history = m_page.historyList();
    history->addActions({m_rename, m_remove, m_removeMissing});
    // With this policy the list builds its context menu from the actions added to it. The buttons
    // below share the same three actions, so menu and buttons are enabled together.
    history->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *row = new QHBoxLayout;
    for (QAction *action : {m_rename, m_remove, m_removeMissing})
        row->addWidget(commandButton(action, &m_page));
    row->addStretch();
    m_page.body()->addLayout(row);
}

void ProjectCommands::updateCommands()
{
    const bool hasPictures = m_session.pictureCount() > 0;
    // These three replace the open project, so they are off during a build. Saving does not depend
    // on the build.
    for (QAction *action : {m_new, m_open, m_close})
        action->setEnabled(!m_buildRunning);
    // A project that already has a path can be saved even with no pictures left; one with neither
    // path nor pictures cannot.
    m_save->setEnabled(!m_session.path().isEmpty() || hasPictures);
    // A path alone is not enough here: without pictures this needs the debug setting.
    m_saveAs->setEnabled(hasPictures || m_settings.debug);
    const bool selected = m_page.selectedHistoryIndex() >= 0;
    m_rename->setEnabled(selected);
    m_remove->setEnabled(selected);
    m_removeMissing->setEnabled(m_history.size() > 0);
}

void ProjectCommands::setBuildRunning(bool running)
{
    m_buildRunning = running;
    updateCommands();
}

ProjectSessionHost::Answer ProjectCommands::ask(Msg key, const QVariantList &args, Buttons buttons)
{
    return answerOf(showMsg(m_window.dialogParent(), key, args, MessageKind::Confirmation, boxButtons(buttons)));
}

void ProjectCommands::showError(const QString &text)
{
    centeredMessageBox(m_window.dialogParent(), messageText(Msg::ProductName), text, MessageKind::Error,
                       QMessageBox::Ok);
}

// The caller owns the returned dialog, and both callers hold it in a unique_ptr. Without that it
// would live on as a child of the window after each use.
QFileDialog *ProjectCommands::projectDialog(const QString &title, const QString &folder, QFileDialog::AcceptMode mode)
{
    const QString filter = QStringLiteral("ゼルHTML5プロジェクト (*.zel)");
    QWidget *parent = m_window.dialogParent();
    // Only the save dialog completes the typed name; opening needs a file that exists, so the
    // plain dialog does.
    QFileDialog *dialog = mode == QFileDialog::AcceptSave ? new ProjectSaveDialog(parent, title, folder, filter)
                                                          : new QFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(mode);
    dialog->setObjectName(QStringLiteral("projectFileDialog"));
    // ProjectSaveDialog::accept() depends on this, since a native dialog has no Qt name field to
    // find.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(QStringLiteral("zel"));
    dialog->setFilter(dialog->filter() | QDir::Hidden);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

QString ProjectCommands::chooseSavePath(const QString &folder, const QString &name)
{
    const std::unique_ptr<QFileDialog> dialog(projectDialog(
        QStringLiteral("保存するプロジェクト名(.zel)を指定してください。"), folder, QFileDialog::AcceptSave));
    dialog->selectFile(name);
    // A cancelled dialog gives an empty string, and value(0) gives the same if the list of files
    // is empty.
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

void ProjectCommands::open()
{
    // A reference into the settings, so the assignment after the dialog is what remembers the
    // folder for the next time.
    QString &folder = m_settings.openDialogFolder;
    const std::unique_ptr<QFileDialog> dialog(projectDialog(
        QStringLiteral("ゼルHTML5のプロジェクト(.zel)を指定してください"), folder, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // Read whether or not a file was chosen, so a cancelled dialog also remembers the folder the
    // user had moved to.
    folder = dialog->directory().absolutePath();
    if (chosen)
        m_window.openProject(dialog->selectedFiles().value(0), WindowServices::SaveQuestions::Ask);
}

void ProjectCommands::openRecent(const QString &path)
{
    if (QFileInfo::exists(path)) {
        m_window.openProject(path, WindowServices::SaveQuestions::Ask);
        return;
    }
    // Nothing is opened, so the open project stays as it is, unsaved.
    if (ask(Msg::RecentProjectMissing, {path}, Buttons::YesNo) == Answer::Yes) {
        m_history.remove(path);
        historyChanged();
    }
}

void ProjectCommands::saveAs()
{
    // The output folder is proposed only after a successful save and only into an empty field, so
    // a folder already entered is never replaced.
    if (m_session.saveProjectAs() && m_make.outFolder()->text().isEmpty())
        m_make.outFolder()->setText(m_session.proposedOutFolder());
}

void ProjectCommands::rename()
{
    const int index = m_page.selectedHistoryIndex();
    if (index < 0)
        return;
    RenameDialog dialog(m_window.dialogParent());
    dialog.prepare(m_history.entry(index).path);
    // The index was read before the dialog opened, so the history must not be reordered while it
    // is open, or another entry would be renamed.
    if (dialog.exec() == QDialog::Accepted)
        m_session.renameHistoryEntry(index, dialog.newPath());
}

void ProjectCommands::formToProject(GallerySettings &gallery)
{
    // Comes first so that directly connected receivers can put pending panel edits into the
    // pictures before the session goes on with the project.
    emit pictureDetailsStoreRequested();
    gallery.html = m_make.html()->text();
    gallery.styleSheet = m_make.styleSheet()->text();
    gallery.pageTitle = m_make.title()->text();
    // A spin box clamps values to its range, so the number shown may differ from the project's.
    // The project's value is replaced only if the box has moved since projectToForm(). If the
    // range ended at 99, a stored 150 would show as 99 and still be kept as 150.
    if (m_make.identifier()->value() != m_identifierShown)
        gallery.slideIdentifier = m_make.identifier()->value();
    gallery.descriptions = splitTextLines(m_page.description()->toPlainText());
}

void ProjectCommands::projectToForm(const GallerySettings &gallery)
{
    m_make.html()->setText(gallery.html);
    m_make.styleSheet()->setText(gallery.styleSheet);
    m_make.title()->setText(gallery.pageTitle);
    m_make.identifier()->setValue(gallery.slideIdentifier);
    // Read back from the box instead of copied from gallery, because formToProject() has to
    // compare with the value after clamping.
    m_identifierShown = m_make.identifier()->value();
    m_make.outFolder()->setText(gallery.outFolder);
    m_page.description()->setPlainText(gallery.descriptions.join(u'\n'));
}

void ProjectCommands::takeCurrentDesign(GallerySettings &gallery)
{
    // The result is returned through gallery, so the receiver must be connected directly: a queued
    // slot would run after this method had already returned.
    emit currentDesignRequested(gallery);
}

void ProjectCommands::projectLoaded(const GallerySettings &gallery)
{
    emit designPreparationRequested(gallery);
}

void ProjectCommands::aspectApplied(QSize picture, QSize thumb, bool cropsCleared)
{
    emit aspectChanged(picture, thumb, cropsCleared);
}

void ProjectCommands::pathChanged(const QString &path)
{
    m_page.setCurrentProject(path);
    m_window.showProjectName(path);
    // updateCommands() reads the path from the session, not from the argument, so the session must
    // hold its new path before it calls this.
    updateCommands();
}

void ProjectCommands::historyChanged()
{
    // The list is refilled before the commands are updated, because rename and remove depend on
    // the selection that remains in it.
    m_page.showHistory(m_history);
    updateCommands();
}

void ProjectCommands::showPictureList()
{
    m_window.showPictureList();
}
