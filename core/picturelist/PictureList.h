#pragma once
// The picture list: the items in list order, their file and attribute-line forms, the list
// operations, and the comparison of the selected items' user data. A model without widgets; the
// thumbnail view attaches through PictureListView. Every item created since the last Clear is owned
// here and stays valid until the next Clear or destruction, whatever list operations did with it
// meanwhile, so an undo history can keep removed items and bring them back (see editRunner and
// ListArrangement). Called on the UI thread only.
//
// Events without an answer are Qt signals; events whose handler answers through an in-out value
// (the drop events) are callbacks.

#include "base/PictureExtensions.h"
#include "picturelist/ListArrangement.h"
#include "picturelist/PictureListView.h"
#include "picturelist/SharedPictureText.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Sort keys; the values are the tags of the main window's sort menu entries.
enum class SortKey { None = 0, Name = 1, Title = 2, Size = 3, Date = 4, Updated = 5, Topic = 6 };

// The edits that change which items the list holds or their order.
enum class ListEdit { Add, Delete, Move, Sort };

// What becomes of dropped pictures.
enum class DropAction { Ignore = 0, Add = 1, Replace = 2 };

class PictureList : public QObject {
    Q_OBJECT
public:
    // Raised with the dropped paths and an answer the handler may change.
    using DropHandler = std::function<void(const QStringList &paths, DropAction &toDo)>;
    // Given an edit of the kind, runs it once or refuses it by not running it.
    using EditRunner = std::function<void(ListEdit kind, const std::function<void()> &edit)>;

    explicit PictureList(QObject *parent = nullptr);
    ~PictureList() override;

    void setView(PictureListView *view) { m_view = view; }
    // Accepted extensions of folder scans and drops (see FolderScan.h).
    QStringList extensions = pictureExtensions();
    // Folder levels searched by folder scans; 1 = the folder itself only.
    int searchDepth = 1;
    // The key Sort uses; writing it sorts nothing.
    SortKey sortKey = SortKey::None;
    // Raised first with every dropped path; the answer starts as DropAction::Add.
    DropHandler dropFilter;
    // Raised with the accepted paths unless dropFilter answered DropAction::Ignore.
    DropHandler dropHandler;
    // Every add, delete, move and sort, whoever asks for it (the view's drags, keys and drops
    // included), runs through this when it is set, so that its owner can record the edit as an
    // undoable step around it; unset, edits run at once.
    EditRunner editRunner;

    // Accessors; out-of-range positions give nothing, -1 or the empty text.
    int count() const { return int(m_items.size()); }
    PictureItem *itemAt(int position) const;
    int indexOf(PictureItem *item) const { return int(m_items.indexOf(item)); }
    int currentIndex() const;
    PictureItem *currentItem() const { return itemAt(currentIndex()); }
    QString fileNameAt(int position) const;
    // The keyboard cursor, moved by the view; a position beyond the list counts as no cursor.
    void setCursorIndex(int position) { m_cursor = position; }
    int cursorIndex() const { return m_cursor; }
    PictureItem *cursorItem() const { return itemAt(m_cursor); }
    QString cursorFile() const { return fileNameAt(m_cursor); }
    int countNotFound() const;
    int countUserCrop() const;
    void resetUserCrop();

    // The list itself. Clear frees every item, then raises cleared.
    void clear(bool refresh, bool notifyClear);
    void setFilePaths(const QStringList &paths);

    // File list: one path per line.
    const QStringList &filePaths();
    void saveToFile(const QString &fileName) const;
    bool loadFromFile(const QString &fileName);

    // Attribute list: one attribute line per item.
    QStringList pictureLines() const;
    void setPictureLines(const QStringList &lines);

    // A list bound to a folder: writing it replaces the list by the folder's pictures, or clears
    // the list when the folder is empty or missing.
    const QString &folder() const { return m_folder; }
    void setFolder(const QString &folder);
    void reloadList() { setFolder(m_folder); }
    // Rebinds to the folder of the first picture when the bound folder is unset or gone.
    void reloadFolder();
    QStringList folderFiles(const QString &folder, int depth) const;

    // The edits below run through editRunner; one that would change nothing does not reach it.
    // Adding pictures at a position (-1: at the cursor, or at the start without one). The folder,
    // when it exists, is scanned instead of taking the paths. Returns the number found.
    int mergeFiles(const QStringList &paths, const QString &folder, int position);
    // Removes the selected items; they stay valid until Clear.
    void removeSelected();
    // Moves the selected items as one block before the item at the position (the end when the
    // position is the count); a drop onto a selected item does nothing.
    void moveSelected(int position);
    // Sorts by sortKey, then reverses when the flag is true (always for SortKey::None).
    void sort(bool reverse);

    // The order, the selection and the view's offset now; rearrange puts them back. Items the
    // arrangement leaves out leave the list and stay valid; the view scrolls to the recorded offset
    // and the selection is reported.
    ListArrangement arrangement() const;
    void rearrange(const ListArrangement &arrangement);

    // Selection.
    int countSelected() const;
    QList<PictureItem *> selectedItems() const;
    // What selectAll does besides selecting: repaint the view, and report the selection count.
    enum class SelectEffect { RefreshView = 1, ReportCount = 2 };
    Q_DECLARE_FLAGS(SelectEffects, SelectEffect)
    void selectAll(bool select, SelectEffects effects);
    PictureItem *selectByIndex(int position);
    void setCurrentIndex(int position);
    // Selects the item step positions away from the selected one, wrapping at both ends.
    void selectPreNext(int step);
    void selectCursor();
    // Selects the positions between the two, inclusive, in either order; others keep theirs.
    void selectRange(int from, int to);
    int findFile(const QString &path) const;
    // The path of the item last reported as selected; writing it selects that item.
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &path);
    // Raise itemSelected for the item (nothing when it is null or not selected).
    void notifySelect(PictureItem *item);
    // Raise selectionCountChanged when forced or when the count differs from the last report.
    void notifySelectionCount(bool force);

    // Editing in place.
    // The angle turned by quarterTurns × 90 degrees clockwise, in 0..359 for any angle.
    static int turnedAngle(int angle, int quarterTurns);
    // The item gets the user angle; its thumbnail is made again.
    void setUserAngle(PictureItem *item, int angle);
    // Points every item at the file of the same name in another folder.
    void changeImageDir(const QString &folder);
    void reloadThumb();

    // A drop of paths at a control point, delivered by the view's drag and drop.
    void dropFiles(const QStringList &paths, QPoint point);

    // Editing the user data of several selected items at once.
    SharedPictureText &sharedText() { return m_shared; }
    bool compareSelected();
    int comparedCount() const { return int(m_shared.items.size()); }
    // What the text of a compared item becomes when the shared values are written into it (the
    // fields not kept).
    PictureText textWithSharedEdits(const PictureText &own) const;
    void clearCompared() { m_shared.items.clear(); }
    // The thumbnail of the last compared item that has one; the view draws the count over it.
    QImage comparedThumbnail() const;

signals:
    void itemSelected(int index, PictureItem *item);
    void selectionCountChanged(int count);
    void itemsShown();
    // Every item was freed: whatever kept item pointers (an undo history) lets them go.
    void cleared();

protected:
    PictureItem *newItem();
    PictureItem *newItemForPath(const QString &path);
    PictureItem *newTitledItemForPath(const QString &path);
    void itemsAssigned();

    QList<PictureItem *> m_items;

private:
    int positionOrCursor(int position) const;
    void runEdit(ListEdit kind, const std::function<void()> &edit);
    void insertFiles(const QStringList &paths, int position);
    void insertNewItems(const QStringList &paths, int position);
    void takeOutSelected();
    QList<PictureItem *> sortedItems(bool reverse);
    void setAllSelected(bool select);

    std::vector<std::unique_ptr<PictureItem>> m_owned;
    int m_lastSerial = 0;
    int m_cursor = -1;
    QString m_folder;
    QString m_fileName;
    int m_reportedCount = 0;
    SharedPictureText m_shared;
    QStringList m_filePaths;
    PictureListView *m_view = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PictureList::SelectEffects)
