/*
 * Presents the thumbnail grid to assistive technology as a list with one child per picture. The
 * list interface answers child, hit and focus queries by position; it makes an item interface on
 * the first request and keeps its registered id in a hash, so a later request returns the same
 * object. An item stores just the grid and an index and reads the rest from the picture list when
 * asked. The free functions let the grid drop those items and send reorder, focus and selection
 * events, and they do nothing while accessibility is inactive.
 */
#include "thumbnails/GridAccessible.h"

#include "picturelist/PictureList.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QAccessibleWidget>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// Stands for a position, not for a particular picture: after a reorder the same index would
// describe another picture, which is why these objects are discarded when the list changes. It
// turns invalid once its index reaches the list's count.
class GridItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GridItemAccessible(ThumbnailGrid *grid, int index) : m_grid(grid), m_index(index) {}

    int index() const { return m_index; }

    bool isValid() const override { return m_grid && m_index < m_grid->pictureList()->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    // The name falls back from the title to the file name without its directory. The position
    // counts from one, so index 2 of 12 reads "3 / 12"; a crop adds its width and height. Other
    // kinds of text give an empty string.
    QString text(QAccessible::Text kind) const override
    {
        const PictureList *list = m_grid->pictureList();
        const PictureItem *item = list->itemAt(m_index);
        if (kind == QAccessible::Name)
            return item->text.title.isEmpty() ? QFileInfo(item->fileName).fileName() : item->text.title;
        if (kind == QAccessible::Description) {
            QString position = QStringLiteral("%1 / %2").arg(m_index + 1).arg(list->count());
            if (!isRectEmpty(item->cropRect))
                position +=
                    QStringLiteral(", 切抜き %1x%2").arg(rectWidth(item->cropRect)).arg(rectHeight(item->cropRect));
            return position;
        }
        return QString();
    }

    QRect rect() const override
    {
        const QRect cell = m_grid->cellViewportRect(m_index);
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_grid->pictureList()->itemAt(m_index)->selected;
        state.focused = m_grid->hasFocus() && m_grid->pictureList()->selection().cursorIndex() == m_index;
        // A cell that is partly scrolled out still intersects the viewport and so is not
        // offscreen.
        state.offscreen = !m_grid->viewport()->rect().intersects(m_grid->cellViewportRect(m_index));
        return state;
    }

    // Qt finds the press action through this cast; without it the action methods below would not
    // be reached.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // A client may hold the item after the list shrank or the grid went away, so validity is
        // checked before the index is used.
        if (name == pressAction() && isValid())
            m_grid->selectOnly(m_index);
    }

private:
    // Becomes null when the grid is destroyed, which isValid() relies on.
    QPointer<ThumbnailGrid> m_grid;
    int m_index;
};

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(ThumbnailGrid *grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~GridAccessible() override { forgetItems(); }

    ThumbnailGrid *grid() const { return static_cast<ThumbnailGrid *>(widget()); }

    int childCount() const override { return grid()->pictureList()->count(); }

    // Registering hands the new item to Qt's accessibility cache, which owns it from then on; the
    // hash keeps just the id to find or delete it by.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto known = m_items.constFind(index);
        if (known != m_items.cend())
            return QAccessible::accessibleInterface(*known);
        auto *item = new GridItemAccessible(grid(), index);
        m_items.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    // The cast gives null for a null pointer or a foreign interface, and both answer -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const GridItemAccessible *>(child);
        return item && item->isValid() ? item->index() : -1;
    }

    // Takes screen coordinates; a point in the margins between cells has no child.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = grid()->indexAtViewport(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const int cursor = grid()->pictureList()->selection().cursorIndex();
        return grid()->hasFocus() && cursor >= 0 ? child(cursor) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiSelectable = grid()->options().multiSelect;
        return state;
    }

    void forgetItems()
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }

private:
    // Position to registered id; mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> m_items;
};

GridAccessible *gridInterface(ThumbnailGrid *grid)
{
    if (!QAccessible::isActive())
        return nullptr;
    // The query makes the grid's interface if there is none yet, so it comes after the activity
    // check.
    return dynamic_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(grid));
}

} // namespace

QAccessibleInterface *gridAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ThumbnailGrid") && object && object->isWidgetType())
        return new GridAccessible(static_cast<ThumbnailGrid *>(object));
    return nullptr;
}

void forgetGridItems(ThumbnailGrid *grid)
{
    if (GridAccessible *accessible = gridInterface(grid)) {
        // The old items go before the event is sent, so a client that answers it by asking for
        // children gets new ones.
        accessible->forgetItems();
        QAccessibleEvent reorder(grid, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void announceGridFocus(ThumbnailGrid *grid, int index)
{
    if (!gridInterface(grid) || index < 0 || index >= grid->pictureList()->count())
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    // The event is sent for the grid with a child index, so the reader is led to the item rather
    // than to the list.
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void announceGridSelection(ThumbnailGrid *grid)
{
    if (!gridInterface(grid))
        return;
    QAccessibleEvent selection(grid, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
}
