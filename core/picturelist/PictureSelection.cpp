/*
 * Works out the selection by scanning the items' own flags on every call, so there is no second
 * record of it to fall out of step with the list. Single positions pass through itemAt, which
 * turns those outside the list into null. Changes to one item end in reportItem and changes to the
 * whole list in reportCount, while selectOnly and selectRange leave report and repaint to their
 * caller.
 */
#include "picturelist/PictureSelection.h"

#include <algorithm>

PictureSelection::PictureSelection(const QList<PictureItem *> &items, QObject *parent) : QObject(parent), m_items(items)
{
}

PictureItem *PictureSelection::itemAt(int position) const
{
    return position >= 0 && position < m_items.size() ? m_items[position] : nullptr;
}

QString PictureSelection::cursorFile() const
{
    PictureItem *const item = cursorItem();
    return item ? item->fileName : QString();
}

int PictureSelection::currentIndex() const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [](PictureItem *i) { return i->selected; });
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

int PictureSelection::count() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](PictureItem *i) { return i->selected; }));
}

QList<PictureItem *> PictureSelection::items() const
{
    QList<PictureItem *> selected;
    for (PictureItem *item : m_items) {
        if (item->selected)
            selected.append(item);
    }
    return selected;
}

void PictureSelection::setAllSelected(bool select)
{
    for (PictureItem *item : m_items)
        item->selected = select;
}

void PictureSelection::selectAll()
{
    setAllSelected(true);
    emit changed();
    reportCount();
}

void PictureSelection::deselectAll()
{
    setAllSelected(false);
    reportCount();
}

PictureItem *PictureSelection::selectOnly(int position)
{
    setAllSelected(false);
    PictureItem *const item = itemAt(position);
    if (item)
        item->selected = true;
    return item;
}

void PictureSelection::setCurrentIndex(int position)
{
    reportItem(selectOnly(position));
    emit changed();
}

// Counts from the first selected position, in 64 bits so that a large step cannot overflow.
// Passing an end jumps to the opposite end without carrying the rest over: with 5 items, 3 + 4
// gives 0, not 2. With nothing selected the start is -1, so a step of 1 selects the first item and
// -1 the last.
void PictureSelection::selectNeighbour(int step)
{
    const int count = int(m_items.size());
    const qint64 position = qint64(currentIndex()) + step;
    if (position >= count)
        setCurrentIndex(0);
    else if (position < 0)
        setCurrentIndex(count - 1);
    else
        setCurrentIndex(int(position));
}

// Adds to the selection: the flags of the other items stay as they are.
void PictureSelection::selectCursor()
{
    if (!cursorItem() && !m_items.isEmpty())
        m_cursor = 0;
    PictureItem *const item = cursorItem();
    if (item)
        item->selected = true;
    reportItem(item);
}

void PictureSelection::selectRange(int from, int to)
{
    // Clamped to the list: with 5 items, 7 and 3 select positions 3 and 4. In an empty list last
    // is -1 and the loop does not run.
    const int first = std::max(0, std::min(from, to));
    const int last = std::min(int(m_items.size()) - 1, std::max(from, to));
    for (int i = first; i <= last; ++i)
        m_items[i]->selected = true;
}

void PictureSelection::selectFile(const QString &path)
{
    const int at = indexOfFile(m_items, path);
    if (at < 0) {
        m_selectedFile.clear();
        return;
    }
    PictureItem *item = m_items.at(at);
    deselectAll();
    item->selected = true;
    m_selectedFile = path;
    emit changed();
    reportItem(item);
}

void PictureSelection::reportItem(PictureItem *item)
{
    // An item outside the list (removed, or undone away) is reported as no item.
    const int index = item && item->selected ? int(m_items.indexOf(item)) : -1;
    PictureItem *const shown = index >= 0 ? item : nullptr;
    // Stored before the signal, so a listener that asks for selectedFile() already gets the new
    // path.
    m_selectedFile = shown ? shown->fileName : QString();
    emit itemSelected(index, shown);
}

void PictureSelection::reportCount()
{
    const int now = count();
    emit countChanged(now);
    m_reportedCount = now;
}

void PictureSelection::reportCountChange()
{
    const int now = count();
    if (now != m_reportedCount)
        emit countChanged(now);
    m_reportedCount = now;
}
