#pragma once
// Rebuilds of a gallery folder that make only the pictures whose recipe changed. Before the workers
// start, begin marks every job whose files an earlier build wrote from the same recipe (RecipeKey)
// as up to date, and takes the trust away from the files of every other job in the folder's
// manifest (RebuildManifest), on disk, before any of them is replaced; the files of pictures new to
// the folder are listed untrusted then too. A picture is trusted only once all its files were
// written; the manifest is saved at most once a second during the build and at its end, so a build
// that is killed leaves every unfinished picture untrusted and the next build makes it again, or
// removes its files when its page no longer uses them. At the end, files of earlier builds that the
// new page does not use are removed.
//
// The "skip existing pictures" switch (BatchResizer::skipResize) works as before, on existence
// alone; pictures it keeps are not entered, as their recipe is not known.
//
// Called on the UI thread only. Saves during the build that fail are ignored: the manifest on disk
// then still distrusts every picture that the build wrote, so the next build only does more work.
// A failed save at the end is told (finish), as the next build will then make every picture again.

#include "build/RebuildManifest.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class BatchResizer;
struct BuildOptions;
struct ResizeJob;

class RebuildTracker {
public:
    // outFolder holds the gallery; resizer has the output folder, sizes, quality and modes of this
    // build set. Reads the head and tail of every picture's source file. False with the message
    // when the manifest cannot be written: the build must not start, as the manifest would still
    // trust the files it replaces.
    bool begin(const QString &outFolder, QList<ResizeJob> &jobs, const BatchResizer &resizer,
               const BuildOptions &options, QString &message);
    int upToDateCount() const { return m_upToDate; }
    // Picture index is done: its files were written unless failed.
    void pictureDone(int index, bool failed);
    // The build has ended. When the page was written, the files of earlier builds that no picture of
    // this build (other than failed) writes are removed. Returns why the manifest could not be
    // saved, or nothing.
    QString finish(bool pageWritten, const QSet<int> &failed);

private:
    enum class State { UpToDate, Kept, Made };
    struct Picture {
        QStringList files;
        QByteArray key;
        State state = State::Made;
    };
    // Saves the manifest when it changed since it was last saved; why it could not, or nothing.
    QString save();

    QString m_folder;
    // The build's resizer, from begin: which files a picture has.
    const BatchResizer *m_resizer = nullptr;
    RebuildManifest m_manifest;
    QList<Picture> m_pictures;
    QElapsedTimer m_sinceSave;
    int m_upToDate = 0;
    bool m_unsaved = false;
};
