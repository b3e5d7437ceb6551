/*
 * Holds the picture list's items and fills it from paths or attribute lines, and compares and
 * rewrites the user data of the selected items. Both ways of loading clear the list, create items
 * through the same helpers and end by telling the view and the listeners. Items belong to one
 * owning vector, while the list, undo and comparison lists hold plain pointers into it. Editing
 * several items at once is a two-step affair: the comparison gathers the items and their common
 * values, and the write-back then uses what it gathered.
 */
#include "picturelist/CustomImgLS.h"

#include "base/TextFile.h"
#include "picturelist/AttrLine.h"

#include <QFile>
#include <QPainter>

namespace {

// The four single-line user fields with the comparison flags that belong to them.
struct TextField {
    QString TUserInfo::*value;
    bool TCompareInfo::*same;
    bool TCompareInfo::*keep;
};

// Comparing, emptying and writing back loop over this table, so a further single-line field needs
// a row here and its own flags, and a higher starting MatchCount. The memo is handled apart
// because it is a list of lines.
const TextField TextFields[] = {
    {&TUserInfo::Title, &TCompareInfo::chTitle, &TCompareInfo::altTitle},
    {&TUserInfo::Topic, &TCompareInfo::chTopic, &TCompareInfo::altTopic},
    {&TUserInfo::URL, &TCompareInfo::chURL, &TCompareInfo::altURL},
    {&TUserInfo::Target, &TCompareInfo::chTarget, &TCompareInfo::altTarget},
};

// The system's dark shadow colour of 3-D elements, under the count drawn on a thumbnail.
const QColor DarkShadowColor(0x69, 0x69, 0x69);

// The count drops only when a flag goes from true to false, so MatchCount stays equal to the
// number of flags still set, however many items differ in the same field.
void ClearMismatch(TCompareInfo &c, bool TCompareInfo::*flag, bool equal)
{
    if (c.*flag && !equal) {
        c.*flag = false;
        --c.MatchCount;
    }
}

void CompareWith(TCompareInfo &c, const TUserInfo &u)
{
    ClearMismatch(c, &TCompareInfo::chMemo, c.Rep.memoLS == u.memoLS);
    for (const TextField &f : TextFields)
        ClearMismatch(c, f.same, c.Rep.*f.value == u.*f.value);
}

void EmptyDifferingFields(TCompareInfo &c)
{
    if (!c.chMemo)
        c.Rep.memoLS.clear();
    for (const TextField &f : TextFields) {
        if (!(c.*f.same))
            (c.Rep.*f.value).clear();
    }
}

void DrawCount(QImage &image, int count, const QFont &listFont)
{
    QFont font = listFont;
    font.setPointSize(50);
    QPainter painter(&image);
    painter.setFont(font);
    const QRect area = image.rect().adjusted(10, 10, -10, -10);
    const QString text = QString::number(count);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The shadow goes first, 3 pixels right and down, so that the white digits cover it.
    painter.setPen(DarkShadowColor);
    painter.drawText(area.translated(3, 3), flags, text);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, text);
}

} // namespace

TCustomImgLS::TCustomImgLS(QObject *parent) : QObject(parent) {}

TCustomImgLS::~TCustomImgLS() = default;

PThumbInfo TCustomImgLS::IdToPInfo(int position) const
{
    return position >= 0 && position < Count() ? FList[position] : nullptr;
}

int TCustomImgLS::ItemIndex() const
{
    for (int i = 0; i < Count(); ++i) {
        if (FList[i]->Selected)
            return i;
    }
    return -1;
}

QString TCustomImgLS::GetFileName(int position) const
{
    const PThumbInfo item = IdToPInfo(position);
    return item ? item->FileName : QString();
}

int TCustomImgLS::CountNotFound() const
{
    return int(std::count_if(FList.begin(), FList.end(), [](PThumbInfo i) { return i->NotFound; }));
}

int TCustomImgLS::CountUserCrop() const
{
    return int(std::count_if(FList.begin(), FList.end(), [](PThumbInfo i) { return i->CropR.isProper(); }));
}

void TCustomImgLS::ResetUserCrop()
{
    for (PThumbInfo item : FList)
        item->CropR = TRect();
}

// The returned pointer survives growth of the owning vector, since only the unique_ptr handles
// move. The item is not in the list yet; the caller appends it. Ids count up from 1 after each
// Clear.
PThumbInfo TCustomImgLS::NewThumbInfo()
{
    FOwned.push_back(std::make_unique<TThumbInfo>());
    PThumbInfo item = FOwned.back().get();
    item->pid = ++FMaxPId;
    item->btnId = SideButtonStdIndex;
    return item;
}

PThumbInfo TCustomImgLS::NewItemForPath(const QString &path)
{
    PThumbInfo item = NewThumbInfo();
    item->FileName = path;
    ReadFileStamp(*item);
    return item;
}

PThumbInfo TCustomImgLS::NewTitledItemForPath(const QString &path)
{
    PThumbInfo item = NewItemForPath(path);
    item->user.Title = TitleFromFileName(path);
    return item;
}

void TCustomImgLS::Clear(bool refresh, bool notifyClear)
{
    FSelNum = 0;
    // The view is told to stop its idle loading before the items are freed further down.
    if (FView)
        FView->StopIdleLoading();
    // These lists hold plain pointers to items that FOwned is about to free, so they must be
    // emptied in the same call or they would dangle.
    FDelLS.clear();
    FUndoLS.clear();
    FThumbUndo.clear();
    FUndoStat = cundoNone;
    FUndoUsed = false;
    FCompare.SelLS.clear();
    FCompare.Rep.memoLS.clear();
    FList.clear();
    FOwned.clear();
    FMaxPId = 0;
    if (notifyClear)
        NotifySelect(nullptr);
    if (refresh && FView)
        FView->RefreshPage(true);
}

void TCustomImgLS::ItemsAssigned()
{
    if (FView)
        FView->RefreshPage(false);
    emit OnAssignedItemsShown();
    if (FView)
        FView->StartIdleLoading();
}

void TCustomImgLS::AssignFileLS(const QStringList &paths)
{
    // Clear leaves FItemsLS alone, so the list returned by Items() can be passed straight back in.
    Clear(false, true);
    for (const QString &path : paths)
        FList.append(NewTitledItemForPath(path));
    ItemsAssigned();
}

// The returned reference is to a member rebuilt on each call, so a caller that needs an earlier
// state must copy it.
const QStringList &TCustomImgLS::Items()
{
    FItemsLS.clear();
    for (PThumbInfo item : FList)
        FItemsLS.append(item->FileName);
    return FItemsLS;
}

void TCustomImgLS::SaveToFile(const QString &fileName) const
{
    QStringList paths;
    for (PThumbInfo item : FList)
        paths.append(item->FileName);
    WriteTextLines(fileName, paths);
}

bool TCustomImgLS::LoadFromFile(const QString &fileName)
{
    // A missing file returns before the list is cleared, so the present pictures stay.
    if (!QFile::exists(fileName))
        return false;
    AssignFileLS(ReadTextLines(fileName));
    return true;
}

QStringList TCustomImgLS::GetAttrLS() const
{
    QStringList lines;
    for (PThumbInfo item : FList)
        lines.append(MakeAttrLine(*item));
    return lines;
}

const QStringList &TCustomImgLS::ItemsAttr()
{
    FAttrLS = GetAttrLS();
    return FAttrLS;
}

void TCustomImgLS::LoadAttrLS(const QStringList &lines)
{
    Clear(false, true);
    for (const QString &line : lines) {
        const QStringList fields = SplitAttrLine(line);
        if (fields.isEmpty())
            continue;
        // No title is made from the path here, unlike in AssignFileLS; the title comes from the
        // line's own fields.
        PThumbInfo item = NewItemForPath(fields[0]);
        ApplyAttrFields(fields, *item);
        FList.append(item);
    }
    ItemsAssigned();
}

bool TCustomImgLS::CompareSelInfo()
{
    FCompare.SelLS.clear();
    FCompare.Rep = TUserInfo();
    FCompare.MatchCount = 5;
    FCompare.chMemo = FCompare.chTitle = FCompare.chTopic = FCompare.chURL = FCompare.chTarget = true;
    for (PThumbInfo item : FList) {
        if (item->Selected)
            FCompare.SelLS.append(item);
    }
    // With nothing selected the same flags are all still true, so callers must look at the result
    // before trusting them.
    if (FCompare.SelLS.isEmpty())
        return false;
    FCompare.Rep = FCompare.SelLS.first()->user;
    // The first item is the reference for the others. If they differ from it in title and URL,
    // MatchCount ends at 3 and the result is true. At 0 no field is left to rule out, so the loop
    // stops early.
    for (qsizetype i = 1; i < FCompare.SelLS.size() && FCompare.MatchCount > 0; ++i)
        CompareWith(FCompare, FCompare.SelLS[i]->user);
    const bool anyCommon = FCompare.MatchCount >= 1;
    EmptyDifferingFields(FCompare);
    return anyCommon;
}

// Writes to the items gathered by the last comparison, even if the selection has changed since. A
// differing field is empty in Rep, so unless its keep flag is set or Rep is filled in again, it is
// emptied in all these items. The comparison does not reset the keep flags.
void TCustomImgLS::CopyToSelInfo()
{
    for (PThumbInfo item : FCompare.SelLS) {
        if (!FCompare.altMemo)
            item->user.memoLS = FCompare.Rep.memoLS;
        for (const TextField &f : TextFields) {
            if (!(FCompare.*f.keep))
                item->user.*f.value = FCompare.Rep.*f.value;
        }
    }
}

// Takes the last compared item that has a thumbnail. The count is drawn on a deep copy, so the
// item's own thumbnail stays unmarked; the result is null when none has one.
QImage TCustomImgLS::GetComparedThumb(bool drawCount) const
{
    for (auto it = FCompare.SelLS.rbegin(); it != FCompare.SelLS.rend(); ++it) {
        if ((*it)->bmp.isNull())
            continue;
        QImage copy = (*it)->bmp.copy();
        if (drawCount && FCompare.SelLS.size() > 1)
            DrawCount(copy, int(FCompare.SelLS.size()), Font);
        return copy;
    }
    return {};
}
