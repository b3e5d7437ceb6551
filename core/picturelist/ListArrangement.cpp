/*
 * Captures the list order, selection and view offset, and puts such a snapshot back through each
 * item's selected flag before signalling.
 */
#include "picturelist/PictureList.h"

#include <QSet>

ListArrangement PictureList::arrangement() const
{
    return {m_items, m_selection.items(), m_viewTop};
}

void PictureList::rearrange(const ListArrangement &arrangement)
{
    m_items = arrangement.order;
    const QSet<PictureItem *> selected(arrangement.selected.begin(), arrangement.selected.end());
    for (PictureItem *item : std::as_const(m_items))
        item->selected = selected.contains(item);
    emit viewTopRestored(arrangement.viewTop);
    // An empty selection yields a null item here.
    m_selection.reportItem(arrangement.selected.value(0));
    m_selection.reportCount();
}
