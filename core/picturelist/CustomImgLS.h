#pragma once
// The picture list: the items in list order, their file and attribute-line forms, and the
// comparison of the selected items' user data. A model without widgets; the thumbnail view
// attaches through TImgListView. Every item created since the last Clear is owned here and stays
// valid until the next Clear or destruction, whatever list operations did with it meanwhile.
// Called on the UI thread only.

#include "picturelist/CompareInfo.h"
#include "picturelist/ImgListView.h"

#include <QFont>
#include <QObject>
#include <memory>
#include <vector>

class TCustomImgLS : public QObject {
    Q_OBJECT
public:
    explicit TCustomImgLS(QObject *parent = nullptr);
    ~TCustomImgLS() override;

    void SetView(TImgListView *view) { FView = view; }
    int SideButtonStdIndex = 0;
    QFont Font;

    // Accessors; out-of-range positions give nothing, -1 or the empty text.
    int Count() const { return int(FList.size()); }
    PThumbInfo IdToPInfo(int position) const;
    int PInfoToId(PThumbInfo item) const { return int(FList.indexOf(item)); }
    int ItemIndex() const;
    PThumbInfo GetItemInfo() const { return IdToPInfo(ItemIndex()); }
    QString GetFileName(int position) const;
    void SetCursorIndex(int position) { FCursor = position; }
    PThumbInfo GetCursorInfo() const { return IdToPInfo(FCursor); }
    QString GetCursorFile() const { return GetFileName(FCursor); }
    int CountNotFound() const;
    int CountUserCrop() const;
    void ResetUserCrop();

    // The list itself.
    void Clear(bool refresh, bool notifyClear);
    void AssignFileLS(const QStringList &paths);

    // File list: one path per line.
    const QStringList &Items();
    void SetItems(const QStringList &paths) { AssignFileLS(paths); }
    void SaveToFile(const QString &fileName) const;
    bool LoadFromFile(const QString &fileName);

    // Attribute list: one attribute line per item.
    QStringList GetAttrLS() const;
    const QStringList &ItemsAttr();
    void LoadAttrLS(const QStringList &lines);
    void SetItemsAttr(const QStringList &lines) { LoadAttrLS(lines); }

    // Editing the user data of several selected items at once.
    TCompareInfo &CompareInfo() { return FCompare; }
    bool CompareSelInfo();
    int CountComparedInfo() const { return int(FCompare.SelLS.size()); }
    void CopyToSelInfo();
    void ClearComparedInfo() { FCompare.SelLS.clear(); }
    QImage GetComparedThumb(bool drawCount) const;

signals:
    void OnSelectThumb(PThumbInfo item);
    void OnAssignedItemsShown();

protected:
    PThumbInfo NewThumbInfo();
    PThumbInfo NewItemForPath(const QString &path);
    void ItemsAssigned();

    QList<PThumbInfo> FList;

private:
    std::vector<std::unique_ptr<TThumbInfo>> FOwned;
    int FMaxPId = 0;
    int FCursor = -1;
    TCompareInfo FCompare;
    QStringList FItemsLS;
    QStringList FAttrLS;
    TImgListView *FView = nullptr;
};
