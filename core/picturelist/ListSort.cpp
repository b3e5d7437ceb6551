#include "picturelist/CustomImgLS.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Only the ASCII letters fold, so "é" and "É" stay distinct while "a" and "A" are equal.
char16_t FoldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

bool FoldedLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return FoldAscii(x.unicode()) < FoldAscii(y.unicode());
    });
}

// Dates are held to the millisecond, so whole milliseconds compare as a strict order.
bool EarlierLess(const QDateTime &a, const QDateTime &b)
{
    return a.toMSecsSinceEpoch() < b.toMSecsSinceEpoch();
}

using ItemLess = bool (*)(PThumbInfo, PThumbInfo);

ItemLess LessFor(TILMSort key)
{
    switch (key) {
    case ilmName:
        return [](PThumbInfo a, PThumbInfo b) { return FoldedLess(a->CompareDt, b->CompareDt); };
    case ilmTitle:
        return [](PThumbInfo a, PThumbInfo b) { return FoldedLess(a->user.Title, b->user.Title); };
    case ilmSize:
        return [](PThumbInfo a, PThumbInfo b) { return a->Size < b->Size; };
    case ilmDate:
        return [](PThumbInfo a, PThumbInfo b) { return EarlierLess(a->Time, b->Time); };
    case ilmUpdate:
        return [](PThumbInfo a, PThumbInfo b) { return EarlierLess(a->Updated, b->Updated); };
    case ilmTopic:
        return [](PThumbInfo a, PThumbInfo b) { return FoldedLess(a->user.Topic, b->user.Topic); };
    case ilmNone:
        break;
    }
    return nullptr;
}

} // namespace

void TCustomImgLS::Sort(bool reverse)
{
    const ItemLess less = LessFor(SortKey);
    if (SortKey == ilmName) {
        for (PThumbInfo item : std::as_const(FList))
            item->CompareDt = QFileInfo(item->FileName).fileName();
    }
    // Equal keys keep their order: any order is allowed for them, and a stable one surprises least.
    if (less)
        std::stable_sort(FList.begin(), FList.end(), less);
    // Without a key the list is reversed whatever the flag says.
    if (reverse || !less)
        std::reverse(FList.begin(), FList.end());
    if (FView)
        FView->RefreshPage(false);
}
