#include "picturelist/PictureList.h"

#include "base/NaturalOrder.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Only the ASCII letters fold, so "é" and "É" stay distinct while "a" and "A" are equal.
char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

bool foldedLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return foldAscii(x.unicode()) < foldAscii(y.unicode());
    });
}

// Dates are held to the millisecond, so whole milliseconds compare as a strict order.
bool earlierLess(const QDateTime &a, const QDateTime &b)
{
    return a.toMSecsSinceEpoch() < b.toMSecsSinceEpoch();
}

using ItemLess = bool (*)(PictureItem *, PictureItem *);

ItemLess lessFor(SortKey key)
{
    switch (key) {
    case SortKey::Name:
        return [](PictureItem *a, PictureItem *b) { return naturalLess(a->sortText, b->sortText); };
    case SortKey::Title:
        return [](PictureItem *a, PictureItem *b) { return foldedLess(a->text.title, b->text.title); };
    case SortKey::Size:
        return [](PictureItem *a, PictureItem *b) { return a->size < b->size; };
    case SortKey::Date:
        return [](PictureItem *a, PictureItem *b) { return earlierLess(a->time, b->time); };
    case SortKey::Updated:
        return [](PictureItem *a, PictureItem *b) { return earlierLess(a->updated, b->updated); };
    case SortKey::Topic:
        return [](PictureItem *a, PictureItem *b) { return foldedLess(a->text.topic, b->text.topic); };
    case SortKey::None:
        break;
    }
    return nullptr;
}

} // namespace

void PictureList::sort(Qt::SortOrder order)
{
    const QList<PictureItem *> sorted = sortedItems(order);
    if (sorted == m_items)
        return;
    runEdit(ListEdit::Sort, [this, sorted] {
        m_items = sorted;
        emit contentChanged();
    });
}

QList<PictureItem *> PictureList::sortedItems(Qt::SortOrder order)
{
    const ItemLess less = lessFor(sortKey);
    if (sortKey == SortKey::Name) {
        for (PictureItem *item : std::as_const(m_items))
            item->sortText = QFileInfo(item->fileName).fileName();
    }
    QList<PictureItem *> sorted = m_items;
    // Equal keys keep their order: any order is allowed for them, and a stable one surprises least.
    if (less)
        std::stable_sort(sorted.begin(), sorted.end(), less);
    // Without a key the list is reversed whatever the order says.
    if (order == Qt::DescendingOrder || !less)
        std::reverse(sorted.begin(), sorted.end());
    return sorted;
}
