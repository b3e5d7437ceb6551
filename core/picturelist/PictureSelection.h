#pragma once
// Which items of a picture list are selected, the keyboard cursor, and the reports of both: the
// item selected last (itemSelected) and the number selected (countChanged). The selection is the
// items' own `selected` flags; this part reads the list's items in their order and never adds or
// removes any. Called on the UI thread only.

#include "picturelist/PictureItem.h"

#include <QList>
#include <QObject>

class PictureSelection : public QObject {
    Q_OBJECT
public:
    // items: the list's items in list order, kept up to date by the list that owns both.
    explicit PictureSelection(const QList<PictureItem *> &items, QObject *parent = nullptr);

    // The keyboard cursor, moved by the view; a position beyond the list counts as no cursor.
    void setCursorIndex(int position) { m_cursor = position; }
    int cursorIndex() const { return m_cursor; }
    PictureItem *cursorItem() const { return itemAt(m_cursor); }
    QString cursorFile() const;

    // The first selected position, or -1.
    int currentIndex() const;
    PictureItem *currentItem() const { return itemAt(currentIndex()); }
    // Selects only the item at the position, reports it and repaints the view.
    void setCurrentIndex(int position);

    int count() const;
    QList<PictureItem *> items() const;
    // Selects every item, repaints the view and reports the count.
    void selectAll();
    // Deselects every item and reports the count; the view is left to the caller.
    void deselectAll();
    // Selects only the item at the position (none when out of range) without a report.
    PictureItem *selectOnly(int position);
    // Selects the item step positions away from the current one, wrapping at both ends.
    void selectNeighbour(int step);
    // Selects the cursor's item (the first item when there is no cursor) and reports it.
    void selectCursor();
    // Selects the positions between the two, inclusive, in either order; others keep theirs.
    void selectRange(int from, int to);
    // The path of the item last reported as selected; selectFile selects that item alone.
    const QString &selectedFile() const { return m_selectedFile; }
    void selectFile(const QString &path);

    // Raises itemSelected for the item (no item when it is null, not selected or not in the list).
    void reportItem(PictureItem *item);
    // Raises countChanged with the count now.
    void reportCount();
    // Raises countChanged when the count differs from the last report.
    void reportCountChange();
    // The list was emptied: the next count is compared with none.
    void forgetReportedCount() { m_reportedCount = 0; }

signals:
    void itemSelected(int index, PictureItem *item);
    void countChanged(int count);
    // Which items are selected changed where the view cannot see it: it repaints.
    void changed();

private:
    PictureItem *itemAt(int position) const;
    void setAllSelected(bool select);

    const QList<PictureItem *> &m_items;
    int m_cursor = -1;
    QString m_selectedFile;
    int m_reportedCount = 0;
};
