#pragma once
// What the picture-list model asks of the view that shows it (the thumbnail grid). The model
// decides when; the view decides how. Called on the UI thread only.

#include "picturelist/ThumbInfo.h"

#include <QPoint>

class TImgListView {
public:
    virtual ~TImgListView() = default;
    // Re-render the visible page. Missing thumbnails are queued for background loading when
    // backgroundLoading is true and made before returning otherwise.
    virtual void RefreshPage(bool backgroundLoading) = 0;
    // Scroll to the list offset and re-render, making the visible thumbnails synchronously.
    virtual void ShowPosition(int offset) = 0;
    // The list offset of the first buffered row; recorded with every undoable operation so an
    // undo can return to it.
    virtual int TopOffset() const = 0;
    // Items were removed without a repaint: recompute the grid geometry and scroll range.
    virtual void RecomputeGrid() = 0;
    // Redraw at once the one cell that shows the item, making its thumbnail synchronously.
    virtual void RedrawItem(PThumbInfo item) = 0;
    // The list position a drop at this control point inserts before (the count after the last
    // cell), or -1 outside the grid.
    virtual int InsertionPositionAt(QPoint controlPoint) const = 0;
    // Start producing the remaining thumbnails in the background.
    virtual void StartIdleLoading() = 0;
    // Stop background loading (the list is being cleared).
    virtual void StopIdleLoading() = 0;
};
