#include "build/RebuildTracker.h"

#include "base/ZelError.h"
#include "build/GalleryBuild.h"
#include "build/RecipeKey.h"
#include "imaging/batch/BatchResizer.h"
#include "imaging/loading/DoubleSize.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr qint64 saveIntervalMs = 1000;

// The files that picture index of the build writes, relative to folder. The double-size copies
// (hidpi) are counted where they exist: a picture whose source is too small for them has none, and
// its recipe, which holds the hidpi switch, tells whether the copies belong to it.
QStringList filesOf(int index, const BatchResizer &resizer, const QDir &folder)
{
    QStringList pictures{folder.relativeFilePath(resizer.imageFileName(index))};
    if (resizer.makeThumbnails)
        pictures << folder.relativeFilePath(resizer.thumbFileName(index));
    QStringList files = pictures;
    if (resizer.halfSize)
        files << halfSizeFileName(pictures.first());
    if (resizer.hidpi) {
        for (const QString &file : pictures) {
            const QString copy = doubleSizeFileName(file);
            if (QFileInfo(folder.filePath(copy)).isFile())
                files << copy;
        }
    }
    return files;
}

bool allExist(const QDir &folder, const QStringList &files)
{
    return std::all_of(files.begin(), files.end(),
                       [&](const QString &file) { return QFileInfo(folder.filePath(file)).isFile(); });
}

} // namespace

bool RebuildTracker::begin(const QString &outFolder, QList<ResizeJob> &jobs, const BatchResizer &resizer,
                           const BuildOptions &options, QString &message)
{
    const QDir folder(outFolder);
    m_folder = outFolder;
    m_resizer = &resizer;
    m_manifest = RebuildManifest::load(outFolder);
    m_pictures.clear();
    m_upToDate = 0;
    m_unsaved = m_manifest.setProject(options.projectFile);
    bool distrusted = false;
    for (int i = 0; i < jobs.size(); ++i) {
        Picture picture;
        picture.files = filesOf(i, resizer, folder);
        picture.key = RecipeKey::of(jobs.at(i), resizer, options).digest();
        const bool present = allExist(folder, picture.files);
        if (present && m_manifest.trusts(picture.files, picture.key)) {
            picture.state = State::UpToDate;
            jobs[i].upToDate = true;
            ++m_upToDate;
        } else if (present && resizer.skipResize) {
            // Left as they are, so their entries stay true.
            picture.state = State::Kept;
        } else {
            distrusted = m_manifest.distrust(picture.files) || distrusted;
        }
        m_pictures.append(picture);
    }
    m_sinceSave.start();
    try {
        if (distrusted)
            m_manifest.save(m_folder);
        return true;
    } catch (const ZelError &e) {
        message = e.message();
        return false;
    }
}

void RebuildTracker::pictureDone(int index, bool failed)
{
    Picture &picture = m_pictures[index];
    if (picture.state != State::Made || failed)
        return;
    // The double-size copies it has now.
    picture.files = filesOf(index, *m_resizer, QDir(m_folder));
    m_manifest.record(picture.files, picture.key);
    m_unsaved = true;
    // A failure here only costs work (see the header); the save at the end tells.
    if (m_sinceSave.elapsed() >= saveIntervalMs)
        save();
}

QString RebuildTracker::finish(bool pageWritten, const QSet<int> &failed)
{
    if (pageWritten) {
        QSet<QString> used;
        for (int i = 0; i < m_pictures.size(); ++i)
            if (!failed.contains(i))
                used.unite(QSet<QString>(m_pictures.at(i).files.begin(), m_pictures.at(i).files.end()));
        m_unsaved = m_manifest.removeFilesOutside(m_folder, used) || m_unsaved;
    }
    return save();
}

QString RebuildTracker::save()
{
    m_sinceSave.start();
    if (!m_unsaved)
        return QString();
    try {
        m_manifest.save(m_folder);
        m_unsaved = false;
        return QString();
    } catch (const ZelError &e) {
        return e.message();
    }
}
