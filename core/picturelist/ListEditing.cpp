#include "picturelist/CustomImgLS.h"

#include "picturelist/FolderScan.h"

#include <QFileInfo>

int TCustomImgLS::PositionOrCursor(int position) const
{
    if (position != -1)
        return position;
    return GetCursorInfo() ? FCursor : 0;
}

int TCustomImgLS::MergeFiles(const QStringList &paths, const QString &folder, int position)
{
    position = PositionOrCursor(position);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        const QStringList found = ScanFolder(folder, FileExt, FileSearchDepth);
        if (!found.isEmpty())
            InsertFiles(found, position);
        return int(found.size());
    }
    if (!paths.isEmpty())
        InsertFiles(paths, position);
    return int(paths.size());
}

void TCustomImgLS::InsertFiles(const QStringList &paths, int position)
{
    SaveUndo(cundoNone);
    SelectALL(false, false, false);
    QList<PThumbInfo> block;
    for (const QString &path : paths) {
        PThumbInfo item = NewTitledItemForPath(path);
        item->Selected = true;
        block.append(item);
    }
    FUndoLS = block;
    const int at = position >= 0 && position < Count() ? position : Count();
    FList = FList.mid(0, at) + block + FList.mid(at);
    if (FView) {
        FView->RefreshPage(false);
        FView->StartIdleLoading();
    }
    if (!block.isEmpty())
        FUndoStat = cundoMerge;
    NotifySelectionCount(true);
}

void TCustomImgLS::Delete()
{
    SaveUndo(cundoDel);
    int lowest = -1;
    for (int i = Count() - 1; i >= 0; --i) {
        if (FList[i]->Selected) {
            FUndoLS.append(FList.takeAt(i));
            lowest = i;
        }
    }
    FUndoUsed = true;
    if (FView)
        FView->RecomputeGrid();
    PThumbInfo next = nullptr;
    if (lowest >= 0 && Count() > 0) {
        next = FList[std::min(lowest, Count() - 1)];
        next->Selected = true;
    }
    if (FView)
        FView->RefreshPage(true);
    NotifySelect(next);
    NotifySelectionCount(true);
}

void TCustomImgLS::MoveSelected(int position)
{
    if (position < 0)
        return;
    const PThumbInfo target = IdToPInfo(position);
    if (target && target->Selected)
        return;
    SaveUndo(cundoMove);
    QList<PThumbInfo> moving;
    QList<PThumbInfo> staying;
    for (PThumbInfo item : std::as_const(FList))
        (item->Selected ? moving : staying).append(item);
    const qsizetype at = target ? staying.indexOf(target) : staying.size();
    FList = staying.mid(0, at) + moving + staying.mid(at);
}

void TCustomImgLS::Flip(int quarterTurns)
{
    // Wide arithmetic and a non-negative remainder keep any turn count and any stored angle
    // (attribute lines may carry odd ones) in 0..359.
    const qint64 turn = qint64(quarterTurns % 4) * 90;
    for (PThumbInfo item : std::as_const(FList)) {
        if (!item->Selected)
            continue;
        item->UserAngle = int(((turn + item->UserAngle) % 360 + 360) % 360);
        item->bmp = QImage();
        if (FView)
            FView->RedrawItem(item);
    }
}

void TCustomImgLS::ChangeImageDir(const QString &folder)
{
    // An empty folder would turn every path into a root path; there is nothing to point at.
    if (folder.isEmpty())
        return;
    const QString prefix = WithTrailingDelimiter(folder);
    for (PThumbInfo item : std::as_const(FList))
        item->FileName = prefix + QFileInfo(item->FileName).fileName();
}

void TCustomImgLS::ReloadThumb()
{
    for (PThumbInfo item : std::as_const(FList)) {
        item->bmp = QImage();
        item->NotFound = false;
    }
    ItemsAssigned();
}
