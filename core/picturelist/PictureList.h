#pragma once
// The picture list: the items in list order, their file and attribute-line forms, the folder the
// list may be bound to, and the list operations (add, remove, move, sort, drops, turning). A model
// without widgets in three parts: this container, its selection (PictureSelection) and the
// comparison of the selected items' texts (SharedPictureText). Every item created since the last
// clear is owned here and stays valid until the next clear or destruction, whatever list
// operations did with it meanwhile, so an undo history can keep removed items and bring them back
// (see editRunner and ListArrangement). Called on the UI thread only.
//
// The view that shows the list (the thumbnail grid) follows it through the signals; events whose
// handler answers through an in-out value (the drop events) are callbacks.

#include "base/PictureExtensions.h"
#include "picturelist/ListArrangement.h"
#include "picturelist/PictureSelection.h"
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

    // Accepted extensions of folder scans and drops (see FolderScan.h).
    QStringList extensions = pictureExtensions();
    // Folder levels searched by folder scans; 1 = the folder itself only.
    int searchDepth = 1;
    // The key sort uses; writing it sorts nothing.
    SortKey sortKey = SortKey::None;
    // Raised first with every dropped path; the answer starts as DropAction::Add.
    DropHandler dropFilter;
    // Raised with the accepted paths unless dropFilter answered DropAction::Ignore.
    DropHandler dropHandler;
    // Raised with the files an add or a drop is about to put into the list; it may take some out
    // (the desktop program leaves out files no reader takes, and says so).
    std::function<void(QStringList &files)> admitFiles;
    // Every add, delete, move and sort, whoever asks for it (the view's drags, keys and drops
    // included), runs through this when it is set, so that its owner can record the edit as an
    // undoable step around it; unset, edits run at once.
    EditRunner editRunner;

    // Accessors; out-of-range positions give nothing, -1 or the empty text.
    int count() const { return int(m_items.size()); }
    PictureItem *itemAt(int position) const;
    int indexOf(PictureItem *item) const { return int(m_items.indexOf(item)); }
    QString fileNameAt(int position) const;
    int findFile(const QString &path) const;
    int countNotFound() const;
    int countUserCrop() const;
    void resetUserCrop();

    PictureSelection &selection() { return m_selection; }
    const PictureSelection &selection() const { return m_selection; }
    // The comparison of the selected items' texts, for editing several pictures at once.
    SharedPictureText &sharedText() { return m_shared; }
    const SharedPictureText &sharedText() const { return m_shared; }

    // Frees every item, reports that nothing is selected and repaints the view.
    void clear();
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
    // Removes the selected items; they stay valid until clear.
    void removeSelected();
    // Moves the selected items as one block before the item at the position (the end when the
    // position is the count); a drop onto a selected item does nothing.
    void moveSelected(int position);
    // Sorts by sortKey in the order; without a key (SortKey::None) the list is reversed.
    void sort(Qt::SortOrder order);

    // The order, the selection and the view's offset now; rearrange puts them back. Items the
    // arrangement leaves out leave the list and stay valid; the view is asked to scroll to the
    // recorded offset and the selection is reported.
    ListArrangement arrangement() const;
    void rearrange(const ListArrangement &arrangement);
    // The view's scroll offset, as the view reports it; recorded in every arrangement.
    void setViewTop(int offset) { m_viewTop = offset; }

    // Editing in place.
    // The angle turned by quarterTurns × 90 degrees clockwise, in 0..359 for any angle.
    static int turnedAngle(int angle, int quarterTurns);
    // The item gets the user angle; its thumbnail is made again.
    void setUserAngle(PictureItem *item, int angle);
    // Points every item at the file of the same name in another folder.
    void changeImageDir(const QString &folder);
    // Drops every thumbnail and not-found mark, so that the view loads them again.
    void reloadThumbnails();

    // A drop of paths before the list position (-1: at the end), delivered by the view's drag and
    // drop.
    void dropFiles(const QStringList &paths, int position);

signals:
    // The items or their order changed: the view repaints.
    void contentChanged();
    // Items without thumbnails arrived (a whole new list or an insertion): the view repaints and
    // loads their thumbnails in the background.
    void itemsAdded();
    // The item's thumbnail was dropped (it turned): the view redraws it, its thumbnail first.
    void itemChanged(PictureItem *item);
    // An arrangement was put back: the view scrolls to its offset and repaints.
    void viewTopRestored(int offset);
    // Every item is about to be freed: the view stops loading and forgets its gestures.
    void aboutToClear();
    // Every item was freed: whatever kept item pointers (an undo history) lets them go.
    void cleared();

private:
    PictureItem *newItem();
    PictureItem *newItemForPath(const QString &path);
    PictureItem *newTitledItemForPath(const QString &path);
    void freeItems();
    int positionOrCursor(int position) const;
    void runEdit(ListEdit kind, const std::function<void()> &edit);
    void insertFiles(const QStringList &paths, int position);
    // The files admitFiles lets in, inserted at the position.
    void insertAdmitted(QStringList files, int position);
    void insertNewItems(const QStringList &paths, int position);
    void takeOutSelected();
    QList<PictureItem *> sortedItems(Qt::SortOrder order);

    QList<PictureItem *> m_items;
    PictureSelection m_selection{m_items};
    SharedPictureText m_shared;
    std::vector<std::unique_ptr<PictureItem>> m_owned;
    int m_lastSerial = 0;
    int m_viewTop = 0;
    QString m_folder;
    QStringList m_filePaths;
};
