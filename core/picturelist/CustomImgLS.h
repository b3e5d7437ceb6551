#pragma once
// The picture list: the items in list order, their file and attribute-line forms, the list
// operations with one level of undo, and the comparison of the selected items' user data. A model
// without widgets; the thumbnail view attaches through TImgListView. Every item created since the
// last Clear is owned here and stays valid until the next Clear or destruction, whatever list
// operations did with it meanwhile. Called on the UI thread only.
//
// Events without an answer are Qt signals; events whose handler answers through an in-out value
// (the drop events) are callbacks.

#include "picturelist/CompareInfo.h"
#include "picturelist/ImgListView.h"

#include <QFont>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Sort keys; the values are the tags of the main window's sort menu entries.
enum TILMSort { ilmNone = 0, ilmName = 1, ilmTitle = 2, ilmSize = 3, ilmDate = 4, ilmUpdate = 5, ilmTopic = 6 };

// What the last recorded operation was, and so what Undo does.
enum TNTUndo { cundoNone = 0, cundoMove = 1, cundoDel = 2, cundoMerge = 3, cundoCanRedo = 4 };

// What becomes of dropped pictures.
enum TIMLDropToDo { tdpIgnore = 0, tdpAdd = 1, tdpReplace = 2 };

class TCustomImgLS : public QObject {
    Q_OBJECT
public:
    // Raised with the dropped paths and an answer the handler may change.
    using DropHandler = std::function<void(const QStringList &paths, TIMLDropToDo &toDo)>;

    explicit TCustomImgLS(QObject *parent = nullptr);
    ~TCustomImgLS() override;

    void SetView(TImgListView *view) { FView = view; }
    int SideButtonStdIndex = 0;
    QFont Font;
    // Accepted extensions of folder scans and drops (see FolderScan.h).
    QStringList FileExt{".jpg", ".png", ".bmp", ".gif"};
    // Folder levels searched by folder scans; 1 = the folder itself only.
    int FileSearchDepth = 1;
    // The key Sort uses; writing it sorts nothing.
    TILMSort SortKey = ilmNone;
    // Raised first with every dropped path; the answer starts as tdpAdd.
    DropHandler OnDropExtra;
    // Raised with the accepted paths unless OnDropExtra answered tdpIgnore.
    DropHandler OnDropFiles;

    // Accessors; out-of-range positions give nothing, -1 or the empty text.
    int Count() const { return int(FList.size()); }
    PThumbInfo IdToPInfo(int position) const;
    int PInfoToId(PThumbInfo item) const { return int(FList.indexOf(item)); }
    int ItemIndex() const;
    PThumbInfo GetItemInfo() const { return IdToPInfo(ItemIndex()); }
    QString GetFileName(int position) const;
    // The keyboard cursor, moved by the view; a position beyond the list counts as no cursor.
    void SetCursorIndex(int position) { FCursor = position; }
    int CursorIndex() const { return FCursor; }
    PThumbInfo GetCursorInfo() const { return IdToPInfo(FCursor); }
    QString GetCursorFile() const { return GetFileName(FCursor); }
    int CountNotFound() const;
    int CountUserCrop() const;
    void ResetUserCrop();

    // The list itself. Clear frees every item and forgets the undo step.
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

    // A list bound to a folder: writing it replaces the list by the folder's pictures, or clears
    // the list when the folder is empty or missing.
    const QString &Folder() const { return FFolder; }
    void SetFolder(const QString &folder);
    void ReloadList() { SetFolder(FFolder); }
    // Rebinds to the folder of the first picture when the bound folder is unset or gone.
    void mReloadFolder();
    QStringList GetFileLS(const QString &folder, int depth) const;

    // Adding pictures at a position (-1: at the cursor, or at the start without one). The folder,
    // when it exists, is scanned instead of taking the paths. Returns the number added.
    int MergeFiles(const QStringList &paths, const QString &folder, int position);
    // Removes the selected items; they stay valid and can come back through Undo.
    void Delete();
    // Moves the selected items as one block before the item at the position (the end when the
    // position is the count); a drop onto a selected item does nothing.
    void MoveSelected(int position);
    // Undoes the last Delete, MoveSelected or insertion; called again, redoes it.
    void Undo();
    bool CanUndo() const { return FUndoStat != cundoNone; }
    TNTUndo UndoState() const { return FUndoStat; }
    // Items that left the list for good; still valid until the next Clear.
    const QList<PThumbInfo> &DisposedItems() const { return FDelLS; }

    // Sorts by SortKey, then reverses when the flag is true (always for ilmNone).
    void Sort(bool reverse);

    // Selection.
    int CountSelected() const;
    void SelectALL(bool select, bool refresh, bool noCheckNum);
    PThumbInfo SelectByIndex(int position);
    void SetItemIndex(int position);
    // Selects the item step positions away from the selected one, wrapping at both ends.
    void SelectPreNext(int step);
    void SelectCursor();
    // Selects the positions between the two, inclusive, in either order; others keep theirs.
    void SelectRange(int from, int to);
    int FindFile(const QString &path) const;
    // The path of the item last reported as selected; writing it selects that item.
    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &path);
    // Raise OnSelectThumb for the item (nothing when it is null or not selected).
    void NotifySelect(PThumbInfo item);
    // Raise OnChangeSelection when forced or when the count differs from the last report.
    void NotifySelectionCount(bool force);

    // Editing in place.
    // Turns every selected picture by quarterTurns × 90 degrees clockwise.
    void Flip(int quarterTurns);
    // Points every item at the file of the same name in another folder.
    void ChangeImageDir(const QString &folder);
    void ReloadThumb();

    // A drop of paths at a control point, delivered by the view's drag and drop.
    void DropFiles(const QStringList &paths, QPoint point);

    // Editing the user data of several selected items at once.
    TCompareInfo &CompareInfo() { return FCompare; }
    bool CompareSelInfo();
    int CountComparedInfo() const { return int(FCompare.SelLS.size()); }
    void CopyToSelInfo();
    void ClearComparedInfo() { FCompare.SelLS.clear(); }
    QImage GetComparedThumb(bool drawCount) const;

signals:
    void OnSelectThumb(int index, PThumbInfo item);
    void OnChangeSelection(int count);
    void OnAssignedItemsShown();

protected:
    PThumbInfo NewThumbInfo();
    PThumbInfo NewItemForPath(const QString &path);
    PThumbInfo NewTitledItemForPath(const QString &path);
    void ItemsAssigned();

    QList<PThumbInfo> FList;

private:
    int PositionOrCursor(int position) const;
    void InsertFiles(const QStringList &paths, int position);
    void SaveUndo(TNTUndo state);
    void SetAllSelected(bool select);

    std::vector<std::unique_ptr<TThumbInfo>> FOwned;
    int FMaxPId = 0;
    int FCursor = -1;
    QString FFolder;
    QString FFileName;
    int FSelNum = 0;
    TCompareInfo FCompare;
    QStringList FItemsLS;
    QStringList FAttrLS;
    TImgListView *FView = nullptr;

    // One level of undo. FThumbUndo is the order before the last recorded operation; FUndoLS the
    // items it added or removed, outside the list while FUndoUsed; FDelLS the items that can no
    // longer come back. None of them owns items (FOwned does).
    TNTUndo FUndoStat = cundoNone;
    int FUndoTop = 0;
    QList<PThumbInfo> FThumbUndo;
    QList<PThumbInfo> FUndoLS;
    bool FUndoUsed = false;
    QList<PThumbInfo> FDelLS;
};
