/*
 * Keeps the selection in the selected flag of the items themselves, so counting and collecting
 * scan the whole list. The methods change the flags before the view is refreshed or listeners are
 * told. Reports of an item go through notifySelect, which also keeps m_fileName in step with the
 * reported item.
 */
#include "picturelist/PictureList.h"

#include <algorithm>

int PictureList::countSelected() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](PictureItem *i) { return i->selected; }));
}

QList<PictureItem *> PictureList::selectedItems() const
{
    QList<PictureItem *> selected;
    for (PictureItem *item : m_items) {
        if (item->selected)
            selected.append(item);
    }
    return selected;
}

void PictureList::setAllSelected(bool select)
{
    for (PictureItem *item : m_items)
        item->selected = select;
}

void PictureList::selectAll(bool select, SelectEffects effects)
{
    setAllSelected(select);
    if (effects.testFlag(SelectEffect::RefreshView) && m_view)
        m_view->refreshPage(false);
    if (effects.testFlag(SelectEffect::ReportCount))
        notifySelectionCount(true);
}

// An invalid position still clears the selection and returns null, which setCurrentIndex reports
// as no item.
PictureItem *PictureList::selectByIndex(int position)
{
    setAllSelected(false);
    PictureItem *const item = itemAt(position);
    if (item)
        item->selected = true;
    return item;
}

void PictureList::setCurrentIndex(int position)
{
    notifySelect(selectByIndex(position));
    if (m_view)
        m_view->refreshPage(true);
}

void PictureList::selectPreNext(int step)
{
    // Wide arithmetic avoids overflow. Overshooting lands on the opposite end, not on a remainder:
    // position 4 plus 3 in five items gives 7 and selects 0.
    const qint64 position = qint64(currentIndex()) + step;
    if (position >= count())
        setCurrentIndex(0);
    else if (position < 0)
        setCurrentIndex(count() - 1);
    else
        setCurrentIndex(int(position));
}

// Adds the cursor's item to the selection without deselecting others; a missing cursor starts at
// the first item.
void PictureList::selectCursor()
{
    if (!cursorItem() && count() > 0)
        m_cursor = 0;
    PictureItem *const item = cursorItem();
    if (item)
        item->selected = true;
    notifySelect(item);
}

void PictureList::selectRange(int from, int to)
{
    // Ends may come in either order and outside the list: 7 and -2 over five items select 0 to 4;
    // an empty list selects nothing.
    const int first = std::max(0, std::min(from, to));
    const int last = std::min(count() - 1, std::max(from, to));
    for (int i = first; i <= last; ++i)
        m_items[i]->selected = true;
}

int PictureList::findFile(const QString &path) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](PictureItem *i) { return i->fileName == path; });
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void PictureList::setFileName(const QString &path)
{
    PictureItem *const item = itemAt(findFile(path));
    if (!item) {
        m_fileName.clear();
        return;
    }
    selectAll(false, PictureList::SelectEffect::ReportCount);
    item->selected = true;
    m_fileName = path;
    if (m_view)
        m_view->refreshPage(true);
    notifySelect(item);
}

void PictureList::notifySelect(PictureItem *item)
{
    // An item outside the list (removed, or undone away) is reported as no item.
    const int index = item && item->selected ? indexOf(item) : -1;
    PictureItem *const shown = index >= 0 ? item : nullptr;
    m_fileName = shown ? shown->fileName : QString();
    emit itemSelected(index, shown);
}

void PictureList::notifySelectionCount(bool force)
{
    const int count = countSelected();
    // Without force, an unchanged count stays quiet.
    if (force || count != m_reportedCount)
        emit selectionCountChanged(count);
    m_reportedCount = count;
}
