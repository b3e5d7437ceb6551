#pragma once
// The record, kept in a gallery's output folder, of the picture files that this program wrote there
// and the recipe (RecipeKey digest) each was written from. A rebuild keeps a file whose recipe is
// unchanged and removes files of earlier builds that the new page no longer uses.
//
// The manifest is outside input: anyone can edit the folder. Entries that do not name a plain
// path inside the folder's picture folder ("img/...") are dropped when it is read, and a file is
// removed only when its real location is inside the folder. A damaged or foreign manifest reads as
// empty, so the next build makes every picture again and removes nothing.
//
// A file listed without a key is still this program's file, but what it holds is not known (its
// picture was being made again when the build stopped): it is never trusted, and it is removed once
// no page uses it.
//
// It also names the project that built the gallery last, so that a build of another project into
// the folder can ask first: by the project file's name and a digest of its path, as the folder is
// published as it is and should not tell where the user keeps projects. A manifest of a build
// without a project file, or of an older version, names none.
//
// Plain value used on one thread at a time. save throws ZelError naming the file and the reason.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class RebuildManifest {
public:
    // A dot-file, so that it cannot clash with a page, style sheet or picture name.
    static const QString fileName;

    // The manifest of folder; empty when it is absent, unreadable, damaged or of another format.
    static RebuildManifest load(const QString &folder);
    // The manifest in bytes, read as load reads a file.
    static RebuildManifest fromBytes(const QByteArray &bytes);
    // Replaces the manifest of folder as a whole (base/AtomicFile.h).
    void save(const QString &folder) const;

    bool isEmpty() const { return m_keys.isEmpty(); }
    QStringList files() const { return m_keys.keys(); }
    QByteArray keyOf(const QString &file) const { return m_keys.value(file); }

    // True when every one of files (paths relative to the folder) is listed with key, which is not empty.
    bool trusts(const QStringList &files, const QByteArray &key) const;
    // The files are about to be written: listed ones lose their key, the others are listed without
    // one, so that whatever a build leaves half-written is this program's to remove. True when
    // anything changed.
    bool distrust(const QStringList &files);
    // Files were written completely from key. Paths that the manifest may not name are ignored.
    void record(const QStringList &files, const QByteArray &key);
    // Deletes every listed file that is not in kept and drops it from the list. A file that cannot be
    // deleted stays listed; one that is gone, or whose real location (links followed) is outside
    // folder, is dropped without being touched. True when any file was dropped.
    bool removeFilesOutside(const QString &folder, const QSet<QString> &kept);

    // A path the manifest may name: relative, clean, inside the picture folder.
    static bool isListable(const QString &path);

    // The project file (empty: none) that builds the gallery now; true when that changed the manifest.
    bool setProject(const QString &projectFile);
    // The file name of the project named, empty when none is.
    const QString &projectName() const { return m_projectName; }
    // Whether the manifest names a project and that is not projectFile (empty: a build without one).
    bool isOfOtherProject(const QString &projectFile) const;

private:
    QMap<QString, QByteArray> m_keys;
    QString m_projectName;
    QByteArray m_projectKey;
};
