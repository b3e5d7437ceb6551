#pragma once
// What the picture-list model asks of the view that shows it (the thumbnail grid). The model
// decides when; the view decides how. Thumbnails are never decoded on the UI thread: the view asks
// its background loader for them and draws a placeholder until they arrive. Called on the UI
// thread only.

#include "picturelist/PictureItem.h"

#include <QPoint>

class PictureListView {
public:
    virtual ~PictureListView() = default;
    // Re-render the visible page; its missing thumbnails are requested ahead of other loading.
    // backgroundLoading says whether the caller is content with the idle order; the grid puts the
    // visible cells first either way.
    virtual void refreshPage(bool backgroundLoading) = 0;
    // Scroll to the list offset and re-render, requesting the visible thumbnails first.
    virtual void showPosition(int offset) = 0;
    // The list offset of the first buffered row; recorded in every ListArrangement, so that putting
    // one back returns to it.
    virtual int topOffset() const = 0;
    // Items were removed without a repaint: recompute the grid geometry and scroll range.
    virtual void recomputeGrid() = 0;
    // Redraw the one cell that shows the item, its thumbnail requested ahead of all others.
    virtual void redrawItem(PictureItem *item) = 0;
    // The list position a drop at this control point inserts before (the count after the last
    // cell), or -1 outside the grid.
    virtual int insertionPositionAt(QPoint controlPoint) const = 0;
    // Start producing the remaining thumbnails in the background.
    virtual void startIdleLoading() = 0;
    // Stop background loading (the list is being cleared).
    virtual void stopIdleLoading() = 0;
};
