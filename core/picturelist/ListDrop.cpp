/*
 * Turns dropped paths into an insertion or a new list. acceptDrop reduces them to one folder or to
 * the accepted files, then dropFilter and dropHandler may each change the action before it is
 * carried out. The drop position matters for Add alone.
 */
#include "picturelist/PictureList.h"

#include "picturelist/FolderScan.h"

#include <QFileInfo>

namespace {

struct AcceptedDrop {
    QStringList paths;
    bool folder = false;
};

// A folder dropped first stands for the whole drop; otherwise the picture files among the paths.
AcceptedDrop acceptDrop(const QStringList &paths, const QStringList &extensions)
{
    if (!paths.isEmpty() && QFileInfo(paths.first()).isDir())
        return {{paths.first()}, true};
    AcceptedDrop accepted;
    // A folder later in the drop is skipped: a.jpg followed by a folder yields a.jpg alone.
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir() && hasAcceptedExtension(extensions, path))
            accepted.paths.append(path);
    }
    return accepted;
}

} // namespace

void PictureList::dropFiles(const QStringList &paths, int position)
{
    const AcceptedDrop accepted = acceptDrop(paths, extensions);
    DropAction toDo = DropAction::Add;
    if (dropFilter)
        dropFilter(paths, toDo);
    if (toDo == DropAction::Ignore || accepted.paths.isEmpty())
        return;
    if (dropHandler)
        dropHandler(accepted.paths, toDo);
    if (toDo == DropAction::Add) {
        insertAdmitted(accepted.folder ? scanFolder(accepted.paths.first(), extensions, searchDepth) : accepted.paths,
                       position);
    } else if (toDo == DropAction::Replace) {
        if (accepted.folder) {
            setFolder(accepted.paths.first());
            return;
        }
        QStringList files = accepted.paths;
        // setFilePaths does not consult admitFiles, so it is asked here; insertAdmitted does so
        // for Add.
        if (admitFiles)
            admitFiles(files);
        setFilePaths(files);
    }
}
