#include "picturelist/PictureList.h"

#include <QSet>

ListArrangement PictureList::arrangement() const
{
    return {m_items, selectedItems(), m_view ? m_view->topOffset() : 0};
}

void PictureList::rearrange(const ListArrangement &arrangement)
{
    m_items = arrangement.order;
    const QSet<PictureItem *> selected(arrangement.selected.begin(), arrangement.selected.end());
    for (PictureItem *item : std::as_const(m_items))
        item->selected = selected.contains(item);
    if (m_view)
        m_view->showPosition(arrangement.viewTop);
    notifySelect(arrangement.selected.value(0));
    notifySelectionCount(true);
}
