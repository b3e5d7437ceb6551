/*
 * Adds, removes and moves items, and changes their angles, paths and thumbnails. Edits of
 * membership or order are built as a function and handed to runEdit, which lets editRunner wrap or
 * refuse them; angle, path and thumbnail changes bypass it. Removed items only leave m_items, so
 * pointers to them survive.
 */
#include "picturelist/PictureList.h"

#include "picturelist/FolderScan.h"

#include <QFileInfo>

int PictureList::positionOrCursor(int position) const
{
    // Only -1 means the cursor; another negative position passes through and makes insertNewItems
    // append.
    if (position != -1)
        return position;
    return m_selection.cursorItem() ? m_selection.cursorIndex() : 0;
}

int PictureList::mergeFiles(const QStringList &paths, const QString &folder, int position)
{
    position = positionOrCursor(position);
    const bool scanned = !folder.isEmpty() && QFileInfo(folder).isDir();
    const QStringList found = scanned ? scanFolder(folder, extensions, searchDepth) : paths;
    insertAdmitted(found, position);
    // The count is taken before admitFiles, so it can exceed the number inserted.
    return int(found.size());
}

void PictureList::insertAdmitted(QStringList files, int position)
{
    if (admitFiles)
        admitFiles(files);
    if (!files.isEmpty())
        insertFiles(files, position);
}

void PictureList::runEdit(ListEdit kind, const std::function<void()> &edit)
{
    if (editRunner)
        editRunner(kind, edit);
    else
        edit();
}

void PictureList::insertFiles(const QStringList &paths, int position)
{
    runEdit(ListEdit::Add, [this, paths, position] { insertNewItems(paths, position); });
}

void PictureList::insertNewItems(const QStringList &paths, int position)
{
    m_selection.deselectAll();
    QList<PictureItem *> block;
    for (const QString &path : paths) {
        PictureItem *item = newTitledItemForPath(path);
        item->selected = true;
        block.append(item);
    }
    // A position outside the list, -1 included, appends.
    const int at = position >= 0 && position < count() ? position : count();
    m_items = m_items.mid(0, at) + block + m_items.mid(at);
    emit itemsAdded();
    m_selection.reportCount();
}

void PictureList::removeSelected()
{
    if (m_selection.count() > 0)
        runEdit(ListEdit::Delete, [this] { takeOutSelected(); });
}

void PictureList::takeOutSelected()
{
    int lowest = -1;
    // Walking backwards keeps the indexes still to be visited valid after a removal, and leaves
    // the smallest removed index in lowest.
    for (int i = count() - 1; i >= 0; --i) {
        if (m_items[i]->selected) {
            m_items.removeAt(i);
            lowest = i;
        }
    }
    PictureItem *next = nullptr;
    if (lowest >= 0 && count() > 0) {
        // The item that moved into the lowest gap is selected next. With 1 and 3 removed from five
        // items, that is old item 2; with only the last removed, the new last item.
        next = m_items[std::min(lowest, count() - 1)];
        next->selected = true;
    }
    emit contentChanged();
    m_selection.reportItem(next);
    m_selection.reportCount();
}

void PictureList::moveSelected(int position)
{
    if (position < 0)
        return;
    PictureItem *const target = itemAt(position);
    if (target && target->selected)
        return;
    QList<PictureItem *> moving;
    QList<PictureItem *> staying;
    for (PictureItem *item : std::as_const(m_items))
        (item->selected ? moving : staying).append(item);
    // The target is unselected here, so it is found in staying. Moving B and D of A B C D E before
    // E gives staying A C E, index 2 and the result A C B D E.
    const qsizetype at = target ? staying.indexOf(target) : staying.size();
    const QList<PictureItem *> moved = staying.mid(0, at) + moving + staying.mid(at);
    if (moved != m_items)
        runEdit(ListEdit::Move, [this, moved] { m_items = moved; });
}

int PictureList::turnedAngle(int angle, int quarterTurns)
{
    // Wide arithmetic and a non-negative remainder keep any turn count and any stored angle
    // (attribute lines may carry odd ones) in 0..359.
    const qint64 turn = qint64(quarterTurns % 4) * 90;
    // Angle 270 with 2 turns gives 450, then 90; angle 0 with -1 turn gives -90, then 270.
    return int(((turn + angle) % 360 + 360) % 360);
}

void PictureList::setUserAngle(PictureItem *item, int angle)
{
    item->userAngle = angle;
    item->thumbnail = QImage();
    emit itemChanged(item);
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

void PictureList::reloadThumbnails()
{
    for (PictureItem *item : std::as_const(m_items)) {
        item->thumbnail = QImage();
        item->notFound = false;
    }
    // Reused here because every item now lacks a thumbnail.
    emit itemsAdded();
}
