#include "picturelist/CustomImgLS.h"

#include <algorithm>

int TCustomImgLS::CountSelected() const
{
    return int(std::count_if(FList.begin(), FList.end(), [](PThumbInfo i) { return i->Selected; }));
}

void TCustomImgLS::SetAllSelected(bool select)
{
    for (PThumbInfo item : FList)
        item->Selected = select;
}

void TCustomImgLS::SelectALL(bool select, bool refresh, bool noCheckNum)
{
    SetAllSelected(select);
    if (refresh && FView)
        FView->RefreshPage(false);
    if (!noCheckNum)
        NotifySelectionCount(true);
}

PThumbInfo TCustomImgLS::SelectByIndex(int position)
{
    SetAllSelected(false);
    const PThumbInfo item = IdToPInfo(position);
    if (item)
        item->Selected = true;
    return item;
}

void TCustomImgLS::SetItemIndex(int position)
{
    NotifySelect(SelectByIndex(position));
    if (FView)
        FView->RefreshPage(true);
}

void TCustomImgLS::SelectPreNext(int step)
{
    const qint64 position = qint64(ItemIndex()) + step;
    if (position >= Count())
        SetItemIndex(0);
    else if (position < 0)
        SetItemIndex(Count() - 1);
    else
        SetItemIndex(int(position));
}

void TCustomImgLS::SelectCursor()
{
    if (!GetCursorInfo() && Count() > 0)
        FCursor = 0;
    const PThumbInfo item = GetCursorInfo();
    if (item)
        item->Selected = true;
    NotifySelect(item);
}

void TCustomImgLS::SelectRange(int from, int to)
{
    const int first = std::max(0, std::min(from, to));
    const int last = std::min(Count() - 1, std::max(from, to));
    for (int i = first; i <= last; ++i)
        FList[i]->Selected = true;
}

int TCustomImgLS::FindFile(const QString &path) const
{
    const auto it = std::find_if(FList.begin(), FList.end(), [&](PThumbInfo i) { return i->FileName == path; });
    return it == FList.end() ? -1 : int(it - FList.begin());
}

void TCustomImgLS::SetFileName(const QString &path)
{
    const PThumbInfo item = IdToPInfo(FindFile(path));
    if (!item) {
        FFileName.clear();
        return;
    }
    SelectALL(false, false, false);
    item->Selected = true;
    FFileName = path;
    if (FView)
        FView->RefreshPage(true);
    NotifySelect(item);
}

void TCustomImgLS::NotifySelect(PThumbInfo item)
{
    // An item outside the list (removed, or undone away) is reported as no item.
    const int index = item && item->Selected ? PInfoToId(item) : -1;
    const PThumbInfo shown = index >= 0 ? item : nullptr;
    FFileName = shown ? shown->FileName : QString();
    emit OnSelectThumb(index, shown);
}

void TCustomImgLS::NotifySelectionCount(bool force)
{
    const int count = CountSelected();
    if (force || count != FSelNum)
        emit OnChangeSelection(count);
    FSelNum = count;
}
