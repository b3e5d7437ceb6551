#pragma once
// The project the desktop program has open: the gallery settings object with the design, the
// picture list, the path of the project's file (empty for a project never saved) and the project's
// edits as an undo stack. The stack's steps point at the list's items, so it is emptied whenever the
// list is (opening or starting a project); its clean state is the project as last saved. It holds
// the rules of the project workflow: when a project is saved silently and when the user is asked,
// the name proposed for a new project file, opening (save questions first, then the file read
// whole before anything changes), renaming a recent project, and clearing picture crops when the
// gallery's proportions change. Every question and path comes from its host (the window).
//
// Called on the UI thread only; the host is set before the first workflow operation. The workflow
// operations never throw: a file that cannot be read, written or deleted goes to the host as
// "[Err] " + text and the operation returns false (which stops whatever asked). loadDesign reports
// through its result and error text (empty for a missing file); resourceError tells when the
// resource folder's templates could not be read.

#include "appshell/ProjectSessionHost.h"
#include "generator/GalleryWriter.h"
#include "picturelist/PictureList.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

class ProjectHistory;

class ProjectSession {
public:
    enum class ScriptSource { ResourceFolder, BuiltinCopy };
    using Clock = std::function<QDate()>;

    // The gallery's templates come from rscDir; documentDir (ending in "/") is the default place of
    // galleries and projects.
    ProjectSession(const QString &rscDir, const QString &documentDir);

    // The name proposed for a project never saved: title cleaned for a file name (or the default
    // project name when that is empty), "_", date as YYYYMMDD and ".zel", made unique in folder.
    static QString proposedFileName(const QString &title, const QDate &date, const QString &folder);
    // Whether crops made for the proportions of from are wrong for to: both sizes positive and
    // their width:height ratios different.
    static bool aspectChanges(QSize from, QSize to);

    // A new name typed for the project file projectPath: the cleaned name and the new path, or the
    // catalogue message to show instead (14: nothing left of it, 15: that project exists).
    struct RenameCheck {
        std::optional<Msg> message;
        QString cleanName;
        QString newPath;
    };
    static RenameCheck checkRename(const QString &projectPath, const QString &typedName);

    void setHost(ProjectSessionHost *host) { m_host = host; }
    void setHistory(ProjectHistory *history) { m_history = history; }
    // Developer mode lets a project without pictures be saved.
    void setDeveloperMode(bool on) { m_developerMode = on; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    GallerySettings &gallery() { return m_gallery; }
    GalleryWriter &writer() { return m_writer; }
    PictureList &pictures() { return m_pictures; }
    // Every change to the project as an undoable step; clean when the project was just saved,
    // opened or started.
    QUndoStack &edits() { return m_edits; }
    const QString &path() const { return m_path; }
    // Sets the path without telling the host (the caller shows it).
    void setPath(const QString &path) { m_path = path; }
    const QString &resourceError() const { return m_resourceError; }
    // The output folder of a project that has none set: a folder of its own in the documents folder,
    // so that no two projects write into one gallery. A saved project's is named after its file; one
    // never saved gets the first of gallery, gallery_0, gallery_1, ... that does not exist yet (the
    // name it will be saved under is not known before the save dialog is answered).
    QString proposedOutFolder() const;
    int pictureCount() const { return m_pictures.count(); }

    // Reads a design (a project file without pictures) into the gallery; the path stays.
    bool loadDesign(const QString &file, QString &error);
    // Gives the gallery the plug-in script it writes into every gallery; false when there is none.
    bool prepareScript(ScriptSource source);

    // The workflow. Each returns whether the caller may go on (open: whether a file was loaded).
    bool saveProjectCheck(const QString &path, bool force);
    bool saveProjectAs();
    // The current file rewritten, or saved under a chosen name when there is none.
    bool save();
    // path empty: a new project. With ask, the open project's save questions come first.
    bool openProject(const QString &path, bool ask);
    // Moves the project file of recent-projects entry index to newPath; the current project
    // follows when it was that file.
    bool renameHistoryEntry(int index, const QString &newPath);

    // The window's fields and the pictures go into the gallery, and back.
    void formToProject();
    void projectToForm();
    // Gives the crop controls the gallery's sizes; with resetCrops, the pictures' crops are
    // cleared when the picture proportions really changed.
    void applyAspect(bool resetCrops);

private:
    void changePath(const QString &path);
    bool writeProject(const QString &path);
    bool deleteEmptyProject(const QString &path);
    bool askSaveOfNewProject();
    bool askBeforeLeaving(const QString &path);
    bool loadProject(const QString &path);
    void startNewProject();
    bool isUnchangedOnDisk(const QString &path) const;
    ProjectSessionHost::Answer ask(Msg key, const QString &path, ProjectSessionHost::Buttons buttons);

    GallerySettings m_gallery;
    PictureList m_pictures;
    GalleryWriter m_writer{m_gallery, &m_pictures};
    QUndoStack m_edits;
    QString m_path;
    QString m_documentDir;
    QString m_resourceError;
    ProjectSessionHost *m_host = nullptr;
    ProjectHistory *m_history = nullptr;
    bool m_developerMode = false;
    Clock m_clock = [] { return QDate::currentDate(); };
    // The picture size the crops were last made for.
    QSize m_pictureAspect;
};
