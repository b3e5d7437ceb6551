/*
 * Manages the open project: opening, saving, renaming and starting anew, with the questions asked
 * along the way. m_gallery holds the settings, m_pictures the picture list and m_path the file,
 * empty for a project without one. formToProject gathers the window's state into m_gallery before
 * it is judged or written, and projectToForm spreads a loaded one back. Methods returning bool
 * mostly tell the caller whether to go on. m_host is used without a check, so it must be set
 * before these operations; m_history may be null.
 */
#include "appshell/ProjectSession.h"

#include "build/ProjectCompanion.h"

#include "BuiltinSliderScript.h"
#include "appshell/ProjectHistory.h"
#include "base/TextFile.h"
#include "base/ZelError.h"
#include "build/FileNameRoutines.h"
#include "build/MessageCatalogue.h"
#include "build/ProjectCompanion.h"
#include "generator/PublishedProperties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <variant>

using Answer = ProjectSessionHost::Answer;
using Buttons = ProjectSessionHost::Buttons;

namespace {

// A project file leaves out what is empty (texts, lists, zero reals and positions), so a file is
// read into an object where every stored property starts empty: what the file leaves out is
// then empty, not a value of the project open before.
void clearStoredProperties(GallerySettings &settings)
{
    // A variant holds each pointer to member, and the generic lambda is compiled once for every
    // member type, so {} becomes the empty value of that type.
    for (const PublishedProperty &p : publishedProperties())
        std::visit([&](auto member) { settings.*member = {}; }, p.member);
}

// Only the published properties and the name are carried over. Other members of the target keep
// their values, which a plain assignment would overwrite.
void copyStoredProperties(const GallerySettings &from, GallerySettings &to)
{
    for (const PublishedProperty &p : publishedProperties())
        std::visit([&](auto member) { to.*member = from.*member; }, p.member);
    to.name = from.name;
}

QString errorText(const QString &text)
{
    return QStringLiteral("[Err] ") + text;
}

} // namespace

ProjectSession::ProjectSession(const QString &rscDir, const QString &documentDir) : m_documentDir(documentDir)
{
    try {
        m_writer.setRscFolder(rscDir);
    } catch (const ZelError &e) {
        // The failure is kept as text instead of leaving the constructor, so a session still comes
        // into being without a usable resource folder.
        m_resourceError = e.message();
    }
    m_gallery.setOutFolder(documentDir);
    // Emptying the picture list also drops the undo history; otherwise steps recorded before it
    // could be run on a list that no longer has those pictures.
    QObject::connect(&m_pictures, &PictureList::cleared, &m_edits, &QUndoStack::clear);
}

QString ProjectSession::proposedFileName(const QString &title, const QDate &date, const QString &folder)
{
    // A title with nothing usable as a file name falls back to the catalogue's name for a new
    // project. The title Trip gives Trip_, the eight digits of the date, and .zel.
    QString base = sanitizeFileName(title, false);
    if (base.isEmpty())
        base = messageText(Msg::NewProjectName);
    const QString name = base + u'_' + date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".zel");
    return uniqueFileName(name, folder.endsWith(u'/') ? folder : folder + u'/');
}

QString ProjectSession::proposedOutFolder() const
{
    const QString name = m_path.isEmpty() ? uniqueFileName(QStringLiteral("gallery"), m_documentDir)
                                          : QFileInfo(m_path).completeBaseName();
    // The parts are joined without a separator, so m_documentDir must end with a slash.
    // completeBaseName drops the last extension only: my.trip.zel proposes the folder my.trip.
    return m_documentDir + name + u'/';
}

bool ProjectSession::aspectChanges(QSize from, QSize to)
{
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return false;
    // Compares the ratios by cross-multiplying, without rounding. From 800x600 to 400x300 both
    // products are 240000, so nothing changes; to 800x450 they are 360000 and 480000. The 64-bit
    // type keeps large sizes from overflowing.
    return qint64(from.width()) * to.height() != qint64(to.width()) * from.height();
}

// Only checks and moves nothing. The new path stays in the project's own folder and is filled in
// only when no message is returned.
ProjectSession::RenameCheck ProjectSession::checkRename(const QString &projectPath, const QString &typedName)
{
    const QString name = sanitizeFileName(typedName, false);
    if (name.isEmpty())
        return {Msg::InvalidProjectName, name, {}};
    const QFileInfo project(projectPath);
    const QString newPath = project.path() + u'/' + name + QStringLiteral(".zel");
    // The compared name carries the extension, so keeping the old name counts as a clash too.
    if (name != project.fileName() && QFileInfo::exists(newPath))
        return {Msg::ProjectExists, name, {}};
    return {std::nullopt, name, newPath};
}

// False has two meanings, told apart by error: empty for a file that does not exist, a text for
// one that cannot be read. The file is loaded straight into m_gallery, not through a scratch
// object as in loadProject.
bool ProjectSession::loadDesign(const QString &file, QString &error)
{
    error.clear();
    if (!QFileInfo::exists(file))
        return false;
    try {
        m_gallery.loadFromFile(file);
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}

bool ProjectSession::prepareScript(ScriptSource source)
{
    if (source == ScriptSource::ResourceFolder)
        return m_writer.parseScript();
    const QStringList lines = splitTextLines(zel::builtinSliderScript());
    m_writer.setScript(lines);
    return !lines.isEmpty();
}

void ProjectSession::changePath(const QString &path)
{
    // Set before the host is told, so a host that asks for the path during the call gets the new
    // one.
    m_path = path;
    m_host->pathChanged(path);
}

Answer ProjectSession::ask(Msg key, const QString &path, Buttons buttons)
{
    // The question shows the bare file name, without its folder.
    return m_host->ask(key, {QFileInfo(path).fileName()}, buttons);
}

// True means the caller may go on, which includes the user choosing not to save; false means
// cancelled or failed. Without pictures, outside developer mode, the project is not written: one
// without a path is simply let go, and one with a path is offered for deletion, where No stops the
// caller.
bool ProjectSession::saveProjectCheck(const QString &path, bool force)
{
    // Must come first, since both the comparison with the file and the writing use m_gallery,
    // which is out of date until the window's state is gathered.
    formToProject();
    const bool hasPictures = m_pictures.count() > 0;
    if (!hasPictures && !m_developerMode) {
        if (path.isEmpty()) {
            changePath(QString());
            return true;
        }
        return ask(Msg::ProjectWithoutPicturesDelete, path, Buttons::YesNo) == Answer::Yes && deleteEmptyProject(path);
    }
    if (path.isEmpty())
        return !hasPictures || askSaveOfNewProject();
    // An unchanged project is written as well, without a question, which also moves it to the top
    // of the history.
    if (force || isUnchangedOnDisk(path)) {
        if (!writeProject(path))
            return false;
        changePath(path);
        return true;
    }
    switch (ask(Msg::ProjectChangedSave, path, Buttons::YesNoCancel)) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return writeProject(path);
    default:
        return true;
    }
}

bool ProjectSession::isUnchangedOnDisk(const QString &path) const
{
    try {
        return !m_gallery.isUpdated(path);
    } catch (const ZelError &) {
        return false; // a file that cannot be compared counts as changed: the user is asked
    }
}

bool ProjectSession::askSaveOfNewProject()
{
    switch (m_host->ask(Msg::SaveCurrentProject, {}, Buttons::YesNoCancel)) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        // Backing out of the file choice returns false too, so it stops the caller just as Cancel
        // does.
        return saveProjectAs();
    default:
        return true;
    }
}

bool ProjectSession::writeProject(const QString &path)
{
    try {
        m_gallery.saveToFile(path);
    } catch (const ZelError &e) {
        m_host->showError(errorText(e.message()));
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the undo stack's clean mark
    // and the history as they were.
    m_edits.setClean();
    if (m_history) {
        m_history->add(path, pictureCount());
        m_host->historyChanged();
    }
    return true;
}

bool ProjectSession::deleteEmptyProject(const QString &path)
{
    QFile file(path);
    // A file that is already gone counts as deleted, so its history entry and the path are still
    // cleared.
    if (file.exists() && !file.remove()) {
        m_host->showError(errorText(QStringLiteral("%1: cannot delete: %2").arg(path, file.errorString())));
        return false;
    }
    if (m_history) {
        m_history->remove(path);
        m_host->historyChanged();
    }
    // Has to stay last: save passes m_path itself down to here by reference, so clearing it
    // earlier would leave path empty for the history removal.
    changePath(QString());
    return true;
}

bool ProjectSession::saveProjectAs()
{
    // The proposal is made from the title as the window shows it now.
    formToProject();
    QString folder;
    QString name;
    // An existing project file proposes its own folder and name. Otherwise the output folder is
    // used if it exists, else the document folder, with a name made from the title and the date.
    if (QFileInfo(m_path).isFile()) {
        folder = QFileInfo(m_path).path();
        name = QFileInfo(m_path).fileName();
    } else {
        const QString &out = m_gallery.outFolder;
        folder = !out.isEmpty() && QFileInfo(out).isDir() ? out : m_documentDir;
        name = proposedFileName(m_gallery.pageTitle, m_clock(), folder);
    }
    const QString chosen = m_host->chooseSavePath(folder, name);
    // A copy is needed because saveProjectCheck already sets m_path to the chosen file, and the
    // companion must be found under the old name.
    const QString previous = m_path;
    if (chosen.isEmpty() || !saveProjectCheck(chosen, true))
        return false;
    // The companion is copied, not moved, so the old project keeps its own. A failure is shown,
    // but the project itself is saved and the result stays true.
    if (!ProjectCompanion::follow(previous, chosen, false))
        m_host->showError(errorText(QStringLiteral("%1: cannot copy").arg(ProjectCompanion::pathOf(previous))));
    changePath(chosen);
    return true;
}

bool ProjectSession::save()
{
    return m_path.isEmpty() ? saveProjectAs() : saveProjectCheck(m_path, true);
}

bool ProjectSession::askBeforeLeaving(const QString &path)
{
    if (m_path.isEmpty())
        return m_pictures.count() == 0 || askSaveOfNewProject();
    // Another project is about to replace this one, so the usual check on unsaved changes applies.
    // The questions below are for opening the same file again.
    if (m_path != path)
        return saveProjectCheck(m_path, false);
    switch (ask(Msg::ReopenSavingChanges, path, Buttons::YesNoCancel)) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return saveProjectCheck(path, true);
    default:
        // No to saving is not enough here: reopening would throw away the edits, so a second
        // question must be answered with Yes.
        return ask(Msg::ReopenDiscardingChanges, path, Buttons::YesNo) == Answer::Yes;
    }
}

bool ProjectSession::openProject(const QString &path, bool ask)
{
    if (ask && !askBeforeLeaving(path))
        return false;
    if (path.isEmpty()) {
        startNewProject();
        // False here means that no file was loaded, although the new project has been started.
        return false;
    }
    return loadProject(path);
}

bool ProjectSession::loadProject(const QString &path)
{
    // Read whole into a scratch object first: a file that cannot be read changes nothing.
    GallerySettings loaded;
    clearStoredProperties(loaded);
    if (!QFileInfo::exists(path))
        return false;
    try {
        loaded.loadFromFile(path);
    } catch (const ZelError &e) {
        m_host->showError(errorText(e.message()));
        return false;
    }
    m_host->showPictureList();
    // From here on the open project is replaced. The settings must be in place before
    // projectToForm, which fills the picture list and the window from m_gallery.
    copyStoredProperties(loaded, m_gallery);
    changePath(path);
    projectToForm();
    m_host->projectLoaded(m_gallery);
    // Counted after projectToForm has put the loaded lines into the list. The message is only a
    // notice, and the project stays open.
    if (const int missing = m_pictures.countNotFound())
        m_host->ask(Msg::PicturesMissing, {missing}, Buttons::Ok);
    return true;
}

void ProjectSession::startNewProject()
{
    // The window's output names and title stay; the description and the output folder go.
    formToProject();
    // The list and the lines are emptied after formToProject, which would otherwise fill
    // pictureLines again from the old list.
    m_pictures.clear();
    m_gallery.pictureLines.clear();
    m_gallery.descriptions.clear();
    m_gallery.outFolder.clear();
    m_host->takeCurrentDesign(m_gallery);
    changePath(QString());
    m_host->projectToForm(m_gallery);
    applyAspect(true);
    m_host->showPictureList();
}

bool ProjectSession::renameHistoryEntry(int index, const QString &newPath)
{
    if (!m_history)
        return false;
    // Taken before the rename, after which the entry holds the new path. The old one is still
    // needed for the companion and for the comparison with m_path.
    const QString oldPath = m_history->entry(index).path;
    if (!m_history->rename(index, newPath))
        return false;
    // Here the companion is moved along. If that fails the error is shown, but the project's
    // rename stands.
    if (!ProjectCompanion::follow(oldPath, newPath, true))
        m_host->showError(errorText(QStringLiteral("%1: cannot move").arg(ProjectCompanion::pathOf(oldPath))));
    m_host->historyChanged();
    if (oldPath == m_path)
        changePath(newPath);
    return true;
}

void ProjectSession::formToProject()
{
    m_host->formToProject(m_gallery);
    // Comes after the host's part, so the picture list has the last word on the lines.
    m_gallery.pictureLines = m_pictures.pictureLines();
}

void ProjectSession::projectToForm()
{
    m_pictures.setPictureLines(m_gallery.pictureLines);
    m_host->projectToForm(m_gallery);
    // No reset here: the ranges just loaded belong to the loaded size, and comparing that with the
    // size of the project open before could wipe them.
    applyAspect(false);
}

// Records the current picture size and tells the host. On request it also drops the users' crop
// ranges, but only if there are some and the proportions differ: going from 800x600 to 400x300
// keeps them, going to 800x450 resets them.
void ProjectSession::applyAspect(bool resetCrops)
{
    const QSize picture(m_gallery.imageWidth, m_gallery.imageHeight);
    const bool clear = resetCrops && m_pictures.countUserCrop() > 0 && aspectChanges(m_pictureAspect, picture);
    if (clear)
        m_pictures.resetUserCrop();
    // Updated only after the comparison above, which needs the previous size; set earlier, the two
    // would be equal and no reset would happen.
    m_pictureAspect = picture;
    m_host->aspectApplied(picture, QSize(m_gallery.thumbWidth, m_gallery.thumbHeight), clear);
}
