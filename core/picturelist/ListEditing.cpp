#include "picturelist/PictureList.h"

#include "picturelist/FolderScan.h"

#include <QFileInfo>

int PictureList::positionOrCursor(int position) const
{
    if (position != -1)
        return position;
    return cursorItem() ? m_cursor : 0;
}

int PictureList::mergeFiles(const QStringList &paths, const QString &folder, int position)
{
    position = positionOrCursor(position);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        const QStringList found = scanFolder(folder, extensions, searchDepth);
        if (!found.isEmpty())
            insertFiles(found, position);
        return int(found.size());
    }
    if (!paths.isEmpty())
        insertFiles(paths, position);
    return int(paths.size());
}

void PictureList::insertFiles(const QStringList &paths, int position)
{
    recordUndo(UndoStep::None);
    selectAll(false, PictureList::SelectEffect::ReportCount);
    QList<PictureItem *> block;
    for (const QString &path : paths) {
        PictureItem *item = newTitledItemForPath(path);
        item->selected = true;
        block.append(item);
    }
    m_undoItems = block;
    const int at = position >= 0 && position < count() ? position : count();
    m_items = m_items.mid(0, at) + block + m_items.mid(at);
    if (m_view) {
        m_view->refreshPage(false);
        m_view->startIdleLoading();
    }
    if (!block.isEmpty())
        m_undoStep = UndoStep::Merge;
    notifySelectionCount(true);
}

void PictureList::removeSelected()
{
    recordUndo(UndoStep::Delete);
    int lowest = -1;
    for (int i = count() - 1; i >= 0; --i) {
        if (m_items[i]->selected) {
            m_undoItems.append(m_items.takeAt(i));
            lowest = i;
        }
    }
    m_undone = true;
    if (m_view)
        m_view->recomputeGrid();
    PictureItem *next = nullptr;
    if (lowest >= 0 && count() > 0) {
        next = m_items[std::min(lowest, count() - 1)];
        next->selected = true;
    }
    if (m_view)
        m_view->refreshPage(true);
    notifySelect(next);
    notifySelectionCount(true);
}

void PictureList::moveSelected(int position)
{
    if (position < 0)
        return;
    PictureItem *const target = itemAt(position);
    if (target && target->selected)
        return;
    recordUndo(UndoStep::Move);
    QList<PictureItem *> moving;
    QList<PictureItem *> staying;
    for (PictureItem *item : std::as_const(m_items))
        (item->selected ? moving : staying).append(item);
    const qsizetype at = target ? staying.indexOf(target) : staying.size();
    m_items = staying.mid(0, at) + moving + staying.mid(at);
}

void PictureList::flip(int quarterTurns)
{
    // Wide arithmetic and a non-negative remainder keep any turn count and any stored angle
    // (attribute lines may carry odd ones) in 0..359.
    const qint64 turn = qint64(quarterTurns % 4) * 90;
    for (PictureItem *item : std::as_const(m_items)) {
        if (!item->selected)
            continue;
        item->userAngle = int(((turn + item->userAngle) % 360 + 360) % 360);
        item->bmp = QImage();
        if (m_view)
            m_view->redrawItem(item);
    }
}

void PictureList::changeImageDir(const QString &folder)
{
    // An empty folder would turn every path into a root path; there is nothing to point at.
    if (folder.isEmpty())
        return;
    const QString prefix = withTrailingDelimiter(folder);
    for (PictureItem *item : std::as_const(m_items))
        item->fileName = prefix + QFileInfo(item->fileName).fileName();
}

void PictureList::reloadThumb()
{
    for (PictureItem *item : std::as_const(m_items)) {
        item->bmp = QImage();
        item->notFound = false;
    }
    itemsAssigned();
}
