#include "picturelist/CustomImgLS.h"

#include "picturelist/FolderScan.h"

#include <QFileInfo>

namespace {

struct AcceptedDrop {
    QStringList paths;
    bool folder = false;
};

// A folder dropped first stands for the whole drop; otherwise the picture files among the paths.
AcceptedDrop AcceptDrop(const QStringList &paths, const QStringList &extensions)
{
    if (!paths.isEmpty() && QFileInfo(paths.first()).isDir())
        return {{paths.first()}, true};
    AcceptedDrop accepted;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir() && HasAcceptedExtension(extensions, path))
            accepted.paths.append(path);
    }
    return accepted;
}

} // namespace

void TCustomImgLS::DropFiles(const QStringList &paths, QPoint point)
{
    const AcceptedDrop accepted = AcceptDrop(paths, FileExt);
    TIMLDropToDo toDo = tdpAdd;
    if (OnDropExtra)
        OnDropExtra(paths, toDo);
    if (toDo == tdpIgnore || accepted.paths.isEmpty())
        return;
    const int position = FView ? FView->InsertionPositionAt(point) : -1;
    if (OnDropFiles)
        OnDropFiles(accepted.paths, toDo);
    if (toDo == tdpAdd) {
        const QStringList files =
            accepted.folder ? ScanFolder(accepted.paths.first(), FileExt, FileSearchDepth) : accepted.paths;
        if (!files.isEmpty())
            InsertFiles(files, position);
    } else if (toDo == tdpReplace) {
        if (accepted.folder)
            SetFolder(accepted.paths.first());
        else
            AssignFileLS(accepted.paths);
    }
}
