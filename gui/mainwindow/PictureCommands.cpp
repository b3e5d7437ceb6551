/*
 * Turns menu commands, shortcuts, drops and the crop dialog into changes of the picture list, and
 * keeps the details panel and the status line in step with the selection. Changes to pictures are
 * pushed as steps onto ProjectEdits, whose stepped signal comes back to refresh the view. The list
 * reaches this object through callbacks set in connectList() and cleared in the destructor. When
 * the selection changes, storeDetails() must save the typed texts before showDetails() loads the
 * new selection. updateCommands() recomputes what is enabled from the list, the selection and the
 * build flag.
 */
#include "mainwindow/PictureCommands.h"

#include "mainwindow/DesktopServices.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/PictureEdits.h"
#include "mainwindow/PicturePage.h"
#include "mainwindow/PictureRefusal.h"
#include "mainwindow/ProjectEdits.h"
#include "mainwindow/WindowServices.h"

#include "appshell/ShellSettings.h"
#include "base/PictureExtensions.h"
#include "build/MessageCatalogue.h"
#include "crop/CropDialog.h"
#include "details/PictureDetailsPanel.h"
#include "picturelist/FolderScan.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <memory>

namespace {

// "すべて" first, then one entry per kind; every extension the program reads is in "すべて".
QString pictureFilter()
{
    QStringList all;
    for (const QString &extension : pictureExtensions())
        all << u'*' + extension;
    // QFileDialog expects the filters in one string, separated by ";;", with the patterns of each
    // in parentheses.
    return QStringList{QStringLiteral("すべて (%1)").arg(all.join(u' ')), QStringLiteral("GIF 画像 (*.gif)"),
                       QStringLiteral("Portable Network Graphics (*.png)"),
                       QStringLiteral("JPEG イメージファイル (*.jpg *.jpeg *.jpe)"),
                       QStringLiteral("ビットマップ (*.bmp)")}
        .join(QStringLiteral(";;"));
}

// The names of the steps the picture list's own edits make.
QString listEditName(ListEdit kind)
{
    // There is no default label, so a compiler can warn when an enumerator is added without a
    // name; Sort leaves the switch and takes the final return.
    switch (kind) {
    case ListEdit::Add:
        return QStringLiteral("追加");
    case ListEdit::Delete:
        return QStringLiteral("削除");
    case ListEdit::Move:
        return QStringLiteral("移動");
    case ListEdit::Sort:
        break;
    }
    return QStringLiteral("並べ替え");
}

// Addresses that are not local files are dropped, so the result may be empty even when the data
// held URLs.
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

// The window's widget becomes the parent and so deletes this object. The list, edits, settings,
// page and services are kept as references and must outlive it; the destructor still writes to the
// list. The actions have to exist before placeActions() puts them in the menu and updateCommands()
// sets their states.
PictureCommands::PictureCommands(WindowServices &window, PictureList &list, ProjectEdits &edits,
                                 ShellSettings &settings, PicturePage &page, DesktopServices &desktop)
    : QObject(window.dialogParent()), m_window(window), m_list(list), m_edits(edits), m_settings(settings),
      m_page(page), m_desktop(desktop), m_cropDialog(new CropDialog(window.dialogParent())),
      m_contextMenu(new QMenu(page.grid()))
{
    m_cropDialog->setPictureList(&m_list);
    connect(m_cropDialog, &CropDialog::helpRequested, this,
            [this](const QString &help) { m_window.openHelpPage(help); });
    connect(m_cropDialog, &CropDialog::cropRequested, this, &PictureCommands::requestCrop);
    createActions();
    createSortActions();
    placeActions();
    connectList();
    window.dialogParent()->setAcceptDrops(true);
    window.dialogParent()->installEventFilter(this);
    updateCommands();
}

PictureCommands::~PictureCommands()
{
    // The callbacks capture this, so a list that lives on must not be left holding them.
    m_list.dropFilter = nullptr;
    m_list.dropHandler = nullptr;
    m_list.admitFiles = nullptr;
    m_list.editRunner = nullptr;
}

QAction *PictureCommands::newCommand(const QString &text, const QString &hint, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    // Shortcuts keep working while the menu bar is hidden.
    m_window.dialogParent()->addAction(action);
    return action;
}

void PictureCommands::createActions()
{
    m_addPictures = newCommand(QStringLiteral("画像追加(&P)..."), QStringLiteral("画像を一覧に追加します"),
                               QKeySequence(Qt::CTRL | Qt::Key_P));
    // The icon text is a short name without access key or dots. The rotations and the crop also
    // use theirs as the name of the step they push.
    m_addPictures->setIconText(QStringLiteral("画像"));
    connect(m_addPictures, &QAction::triggered, this, &PictureCommands::addPictures);
    m_addFolder = newCommand(QStringLiteral("フォルダ追加(&F)..."), QStringLiteral("フォルダ内の画像を追加します"),
                             QKeySequence(Qt::CTRL | Qt::Key_F));
    m_addFolder->setIconText(QStringLiteral("フォルダ"));
    connect(m_addFolder, &QAction::triggered, this, &PictureCommands::addFolder);
    m_delete = newCommand(QStringLiteral("削除(&D)"), QStringLiteral("選択画像を一覧から削除"),
                          QKeySequence(Qt::CTRL | Qt::Key_D));
    m_delete->setIconText(QStringLiteral("削除"));
    connect(m_delete, &QAction::triggered, &m_list, &PictureList::removeSelected);
    m_rotateLeft =
        newCommand(QStringLiteral("左回転(&L)"), QStringLiteral("左に90度回転"), QKeySequence(Qt::CTRL | Qt::Key_L));
    m_rotateLeft->setIconText(QStringLiteral("左回転"));
    connect(m_rotateLeft, &QAction::triggered, this, [this] { rotate(-1, m_rotateLeft->iconText()); });
    m_rotateRight =
        newCommand(QStringLiteral("右回転(&R)"), QStringLiteral("右に90度回転"), QKeySequence(Qt::CTRL | Qt::Key_R));
    m_rotateRight->setIconText(QStringLiteral("右回転"));
    connect(m_rotateRight, &QAction::triggered, this, [this] { rotate(1, m_rotateRight->iconText()); });
    m_crop = newCommand(QStringLiteral("画像切抜き(&C)"), QStringLiteral("画像を切抜きます"));
    m_crop->setIconText(QStringLiteral("画像切抜き"));
    connect(m_crop, &QAction::triggered, this, &PictureCommands::crop);
    m_selectAll = newCommand(QStringLiteral("全て選択(&A)"), QStringLiteral("全ての画像を選択"),
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(m_selectAll, &QAction::triggered, this, [this] { m_list.selection().selectAll(); });
    m_showInFileManager = newCommand(QStringLiteral("画像をファイルマネージャに表示(&E)"),
                                     QStringLiteral("画像ファイルをファイルマネージャで表示します"));
    connect(m_showInFileManager, &QAction::triggered, this, &PictureCommands::showInFileManager);
    m_changeFolder = newCommand(QStringLiteral("画像フォルダを変更"), QString());
    connect(m_changeFolder, &QAction::triggered, this, &PictureCommands::changeFolder);
}

void PictureCommands::createSortActions()
{
    // The texts are narrow literals, hence fromUtf8() below. The first entry is the one checked at
    // the start, so "ソートしない" has to stay first.
    const struct {
        const char *text;
        SortKey key;
    } keys[] = {{"ソートしない(&N)", SortKey::None}, {"ファイル名(&F)", SortKey::Name},
                {"タイトル(&T)", SortKey::Title},    {"ファイルサイズ(&S)", SortKey::Size},
                {"作成日付(&C)", SortKey::Date},     {"更新日付(&U)", SortKey::Updated},
                {"バナー(&B)", SortKey::Topic}};
    // An action group is exclusive by default, so choosing one key unchecks the previous one.
    auto *keyGroup = new QActionGroup(this);
    for (const auto &k : keys) {
        QAction *action = newCommand(QString::fromUtf8(k.text), QString());
        action->setCheckable(true);
        keyGroup->addAction(action);
        // The key is copied into the lambda because the table is gone once this method returns.
        connect(action, &QAction::triggered, this, [this, key = k.key] { sortBy(key); });
        m_sortKeys << action;
    }
    // setChecked() does not emit triggered, so marking the default sorts nothing.
    m_sortKeys.first()->setChecked(true);
    m_ascending = newCommand(QStringLiteral("昇順(&A)"), QString(), QKeySequence(Qt::CTRL | Qt::Key_U));
    m_descending = newCommand(QStringLiteral("降順(&D)"), QString(), QKeySequence(Qt::CTRL | Qt::Key_I));
    auto *directionGroup = new QActionGroup(this);
    for (QAction *action : {m_ascending, m_descending}) {
        action->setCheckable(true);
        directionGroup->addAction(action);
        // A change of direction sorts again by the key that sortBy() last stored in the list.
        connect(action, &QAction::triggered, this, [this] { sortBy(m_list.sortKey); });
    }
    m_ascending->setChecked(true);
}

void PictureCommands::placeActions()
{
    m_contextMenu->addAction(m_selectAll);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_delete);
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({m_edits.undoAction(), m_edits.redoAction()});
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({m_rotateLeft, m_rotateRight});
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({m_addPictures, m_addFolder});
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_showInFileManager);
    // States are recomputed just before the menu opens, so it does not depend on the last signal
    // having refreshed them.
    connect(m_contextMenu, &QMenu::aboutToShow, this, &PictureCommands::updateCommands);

    ThumbnailGrid *grid = m_page.grid();
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](QPoint point) {
        // The file under the mouse has to be noted before the menu opens, since the file manager
        // command is enabled by it and acts on it.
        pointAt(point);
        m_contextMenu->popup(grid->viewport()->mapToGlobal(point));
    });
    connect(m_page.details()->cropButton(), &QPushButton::clicked, m_crop, &QAction::trigger);
}

void PictureCommands::connectList()
{
    connect(&m_list.selection(), &PictureSelection::countChanged, this, &PictureCommands::selectionCounted);
    connect(&m_list.selection(), &PictureSelection::itemSelected, this, &PictureCommands::itemSelected);
    connect(&m_list, &PictureList::itemsAdded, this, &PictureCommands::updateCommands);
    connect(&m_edits, &ProjectEdits::stepped, this, &PictureCommands::stepMade);
    connect(&m_page.grid()->loader(), &ThumbnailLoader::thumbnailApplied, this, &PictureCommands::thumbnailArrived);
    // Space and double-click crop; with nothing selected the cursor's picture is taken.
    connect(m_page.grid(), &ThumbnailGrid::itemActivated, this, [this] {
        // Activation in the grid does not pass through m_crop, so a disabled action would not stop
        // it; the build flag is tested here. The visibility test keeps a second crop from starting
        // while the dialog is open.
        if (!m_cropDialog->isVisible() && !m_buildRunning)
            crop();
    });
    m_list.dropFilter = [this](const QStringList &paths, DropAction &toDo) { filterDrop(paths, toDo); };
    m_list.dropHandler = [this](const QStringList &paths, DropAction &toDo) { confirmDrop(paths, toDo); };
    m_list.admitFiles = [this](QStringList &files) {
        tellRefusedPictures(m_window.dialogParent(), takeRefusedPictures(files));
    };
    // The list hands over its own changes as a function instead of carrying them out, and each
    // becomes a named step on the edit stack. While a build runs the function is dropped, so the
    // list stays as it is.
    m_list.editRunner = [this](ListEdit kind, const std::function<void()> &edit) {
        if (!m_buildRunning)
            m_edits.push(new ArrangeEdit(m_list, listEditName(kind), edit));
    };
}

// Commands that change pictures need an idle build, and those acting on a selection need one as
// well. With one picture, selected and no build running, delete, rotate and crop are on while the
// sort commands are off, because sorting needs at least two pictures. Selecting all stays possible
// during a build, since it changes no project data.
void PictureCommands::updateCommands()
{
    const int count = m_list.count();
    const bool editable = !m_buildRunning;
    const bool selected = m_list.selection().count() > 0;
    for (QAction *action : {m_addPictures, m_addFolder})
        action->setEnabled(editable);
    for (QAction *action : {m_delete, m_rotateLeft, m_rotateRight, m_crop})
        action->setEnabled(editable && selected);
    m_selectAll->setEnabled(count > 0);
    m_showInFileManager->setEnabled(!m_pointedFile.isEmpty());
    m_changeFolder->setVisible(m_settings.debug);
    m_changeFolder->setEnabled(editable && count > 0);
    for (QAction *action : m_sortKeys + QList<QAction *>{m_ascending, m_descending})
        action->setEnabled(editable && count >= 2);
    // The panel's button mirrors the action it triggers, so this line must come after m_crop has
    // been set.
    m_page.details()->cropButton()->setEnabled(m_crop->isEnabled());
}

void PictureCommands::setBuildRunning(bool running)
{
    // Besides disabling the actions, the flag is tested where input bypasses them: activation in
    // the grid, the list's own edits and drops.
    m_buildRunning = running;
    updateCommands();
}

void PictureCommands::pointAt(QPoint viewportPoint)
{
    const ThumbnailGrid *grid = m_page.grid();
    // The hit test needs content coordinates, so the grid's position is added to the viewport's y:
    // a click at y = 20 with position 300 tests y = 320.
    const GridHit hit = grid->gridGeometry().hitTest(viewportPoint + QPoint(0, grid->position()));
    // A click between cells clears the file, which disables the file manager command.
    m_pointedFile = hit.onCell ? m_list.fileNameAt(hit.index) : QString();
    updateCommands();
}

// Counterpart of pointAt() for callers without a mouse position: the file comes from the current
// picture, or is empty when there is none.
void PictureCommands::pointAtCurrent()
{
    m_pointedFile = m_current ? m_current->fileName : QString();
    updateCommands();
}

void PictureCommands::addPictures()
{
    // A reference into the settings: the dialog starts in this folder, and the assignment at the
    // end changes the remembered one.
    QString &folder = m_settings.openPictDialogFolder;
    QFileDialog dialog(m_window.dialogParent(), QString(), folder, pictureFilter());
    dialog.setObjectName(QStringLiteral("pictureFileDialog"));
    // Qt's own dialog: the desktop's dialog hides files whose extension is in upper case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;
    m_list.mergeFiles(files, QString(), -1);
    // Remembered only after an accepted choice; cancelling keeps the old folder. The first file's
    // folder stands for the whole selection.
    folder = QFileInfo(files.first()).absolutePath();
}

void PictureCommands::addFolder()
{
    QString &last = m_settings.lastPictFolder;
    const QString folder = m_desktop.selectFolder(messageText(Msg::ChoosePictureFolder), last, m_window.dialogParent());
    // An empty result means that no folder was chosen, and the remembered one is kept.
    if (folder.isEmpty())
        return;
    // Stored before the merge, so a folder is remembered even when it brings no pictures and the
    // message below appears.
    last = folder;
    if (m_list.mergeFiles({}, folder, -1) == 0)
        showMsg(m_window.dialogParent(), Msg::NoPicturesInFolder, {folder}, MessageKind::Confirmation, QMessageBox::Ok);
}

void PictureCommands::crop()
{
    // m_current is set only in itemSelected(), so selectCursor() has to cause that signal for the
    // crop to go on. If there is still no picture afterwards, for instance in an empty list, the
    // command ends quietly.
    if (!m_current)
        m_list.selection().selectCursor();
    if (!m_current)
        return;
    m_cropDialog->setCropImage(m_current);
    m_cropDialog->exec();
}

void PictureCommands::requestCrop(PictureItem *item, const Rect &crop)
{
    // Confirming an unchanged rectangle adds no step, so undo never has to pass an entry that does
    // nothing.
    if (crop != item->cropRect)
        m_edits.push(new CropEdit(item, crop, m_crop->iconText()));
}

// Negative turns go left and positive ones right; the actions pass -1 and 1. The whole selection
// goes into one TurnEdit, so one undo takes back the turn of every selected picture.
void PictureCommands::rotate(int quarterTurns, const QString &stepName)
{
    const QList<PictureItem *> selected = m_list.selection().items();
    if (!selected.isEmpty())
        m_edits.push(new TurnEdit(m_list, selected, quarterTurns, stepName));
}

void PictureCommands::sortBy(SortKey key)
{
    // sort() is given only the direction, so the key has to be in the list before the call; the
    // direction actions read it from there too.
    m_list.sortKey = key;
    // "昇順" gives the ascending order: the list sorts ascending and reverses on request.
    m_list.sort(m_descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PictureCommands::showInFileManager()
{
    m_desktop.showInFileManager(m_pointedFile);
}

// The dialog starts in the last picture folder, but unlike addFolder() the choice is not written
// back to the settings.
void PictureCommands::changeFolder()
{
    const QString folder = m_desktop.selectFolder(messageText(Msg::ChooseReplacementFolder), m_settings.lastPictFolder,
                                                  m_window.dialogParent());
    if (folder.isEmpty())
        return;
    m_edits.push(new PictureFolderEdit(m_list, folder, m_changeFolder->text()));
}

void PictureCommands::showListStatus()
{
    // One format whatever happened: the counts, then the picture at the cursor when there is one.
    const PictureSelection &selection = m_list.selection();
    const PictureItem *cursor = selection.cursorItem();
    // The cursor index counts from zero and is shown from one: index 0 of 12 pictures appears as
    // 1.
    showStatus(
        cursor ? formatMessage(Msg::PictureListStatus, {m_list.count(), selection.count(), selection.cursorIndex() + 1,
                                                        QFileInfo(cursor->fileName).fileName()})
               : formatMessage(Msg::PictureAndSelectionCount, {m_list.count(), selection.count()}));
}

void PictureCommands::selectionCounted()
{
    showListStatus();
    // The order is essential: storeDetails() still works on the previously selected pictures,
    // while showDetails() replaces them by the new selection and refills the panel. Swapped, the
    // typed texts would be lost.
    storeDetails();
    showDetails();
    updateCommands();
}

// Saves and reloads the details in the same order as selectionCounted(). The item may be null,
// which clears m_current, so that crop() falls back to the cursor.
void PictureCommands::itemSelected(int, PictureItem *item)
{
    storeDetails();
    showDetails();
    m_current = item;
    showListStatus();
    // Hands the picture to the crop dialog ahead of time, before a crop is asked for.
    if (item)
        m_cropDialog->preload(item);
    updateCommands();
}

void PictureCommands::thumbnailArrived(PictureItem *item)
{
    const SharedPictureText &shared = m_list.sharedText();
    // Thumbnails also arrive for pictures that are not selected; only those behind the details
    // panel refresh its preview.
    if (shared.items.contains(item))
        m_page.details()->setPreview(shared.thumbnail(), shared.count());
}

void PictureCommands::stepMade()
{
    // Texts, angles and the selection may have changed: the details show them again (the turned
    // thumbnails follow when they arrive), titles and banner texts may be among the captions.
    showDetails();
    m_page.grid()->viewport()->update();
    updateCommands();
}

// Turns what was typed in the details panel into one step covering all pictures it was shown for.
// With no pictures behind the panel there is nothing to save.
void PictureCommands::storeDetails()
{
    SharedPictureText &shared = m_list.sharedText();
    if (shared.count() == 0)
        return;
    m_page.details()->takeEdits(shared);
    auto edit = std::make_unique<PictureTextEdit>();
    // Each picture's own text is combined with the typed edits, so one step can hold different
    // results for different pictures.
    for (PictureItem *item : std::as_const(shared.items))
        edit->add(item, shared.textWithEdits(item->text));
    // Forgotten before the push, which asks for the pending edits again.
    shared.clear();
    // Ownership passes to the edit stack only when a text really differs; otherwise the unique_ptr
    // deletes the step and the history stays unchanged.
    if (edit->changesAnything())
        m_edits.push(edit.release());
}

// Compares the texts of the selected pictures, fills the panel from the result and shows or hides
// it. The comparison also makes these pictures the ones storeDetails() will write to next.
void PictureCommands::showDetails()
{
    SharedPictureText &shared = m_list.sharedText();
    shared.compare(m_list.selection().items());
    const int selected = shared.count();
    PictureDetailsPanel *details = m_page.details();
    details->showShared(shared, shared.thumbnail(), selected);
    const bool differing =
        !(shared.sameTitle && shared.sameDescription && shared.sameUrl && shared.sameTarget && shared.sameTopic);
    // The note uses the same status line as showListStatus(). selectionCounted() writes the counts
    // first, so the note stays; itemSelected() writes them afterwards and replaces it. In the
    // carbon style no note is shown.
    if (selected > 0 && differing && !m_window.isCarbon())
        showStatus(formatMessage(Msg::DifferingFieldsNote, {m_list.count(), selected}));
    m_page.setDetailsShown(selected > 0);
    emit detailsShown(selected > 0);
}

void PictureCommands::setAspect(QSize picture)
{
    m_cropDialog->setAspect(picture.width(), picture.height());
}

void PictureCommands::showStatus(const QString &text)
{
    m_window.showStatus(text);
}

// Any answer but Yes counts as a refusal, including closing the box with Escape.
bool PictureCommands::askToAdd(int count)
{
    return showMsg(m_window.dialogParent(), Msg::PicturesFoundAdd, {count}, MessageKind::Confirmation,
                   QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void PictureCommands::filterDrop(const QStringList &paths, DropAction &toDo)
{
    const QFileInfo first(paths.value(0));
    if (first.isFile() && first.suffix().toLower() == QLatin1String("zel")) {
        // This comes before the build test because openProject() itself refuses while a build runs
        // and asks the save questions.
        m_window.openProject(first.absoluteFilePath(), WindowServices::SaveQuestions::Ask);
        toDo = DropAction::Ignore;
        return;
    }
    if (m_buildRunning)
        toDo = DropAction::Ignore;
}

void PictureCommands::confirmDrop(const QStringList &accepted, DropAction &toDo)
{
    // Refusal is set first, so each early return leaves the list untouched and only a Yes changes
    // it to Add.
    toDo = DropAction::Ignore;
    const QString first = accepted.value(0);
    if (QFileInfo(first).isDir()) {
        // The scan uses the list's own extensions and depth, so the number in the question follows
        // the same limits. Only the first dropped path is examined for being a folder.
        const int found = int(scanFolder(first, m_list.extensions, m_list.searchDepth).size());
        if (found == 0) {
            showMsg(m_window.dialogParent(), Msg::NoPicturesInFolder, {first}, MessageKind::Confirmation,
                    QMessageBox::Ok);
            return;
        }
        if (askToAdd(found))
            toDo = DropAction::Add;
        return;
    }
    // With no folder in first place, the question counts the dropped paths themselves.
    if (askToAdd(int(accepted.size())))
        toDo = DropAction::Add;
}

bool PictureCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Drops on the window outside the list: a project file opens, nothing else is taken.
    if (watched != m_window.dialogParent())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        // Any URL is accepted at this stage; whether it is a project file is only decided on the
        // drop.
        if (enter->mimeData()->hasUrls())
            enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // filterDrop() needs a variable to write to, but the result is not read here: pictures
        // dropped outside the list are not added.
        DropAction toDo = DropAction::Add;
        filterDrop(localPaths(drop->mimeData()), toDo);
        drop->acceptProposedAction();
        // Returning true ends the handling here, so the window does not see the event as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
