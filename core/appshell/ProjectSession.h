#pragma once
// The project the desktop program has open: the gallery settings object with the design and the
// pictures' attribute lines, and the path of the project's file (empty for a project never saved).
// The project workflow (new, open, save and close with their questions) builds on it.
//
// Called on the UI thread only. Loading reports a failure through its result and error text
// (empty for a missing file); resourceError tells when the resource folder's templates could not
// be read.

#include "generator/GalleryWriter.h"

#include <QString>

class ProjectSession {
public:
    enum class ScriptSource { ResourceFolder, BuiltinCopy };

    // The gallery's templates come from rscDir; a new gallery is written below outFolder.
    ProjectSession(const QString &rscDir, const QString &outFolder);

    // An existing file whose extension, in lower case, is ".zel".
    static bool isProjectFile(const QString &path);

    GallerySettings &gallery() { return m_gallery; }
    GalleryWriter &writer() { return m_writer; }
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    const QString &resourceError() const { return m_resourceError; }

    // Reads the project file into the gallery; on success it becomes the open project.
    bool load(const QString &path, QString &error);
    // Reads a design (a project file without pictures) into the gallery; the path stays.
    bool loadDesign(const QString &file, QString &error);
    int pictureCount() const;
    // Gives the gallery the plug-in script it writes into every gallery; false when there is none.
    bool prepareScript(ScriptSource source);

private:
    GallerySettings m_gallery;
    GalleryWriter m_writer{m_gallery};
    QString m_path;
    QString m_resourceError;
};
