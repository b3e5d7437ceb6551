#pragma once
// The grid's geometry over the whole list: pitches, columns, rows, scroll range, the rectangles of
// a cell, hit tests with the insertion position of a drop, the cells a selection band touches and
// where the navigation keys move the cursor. A value computed from the options, the viewport size,
// the caption height and the item count; no widgets.
//
// Coordinates are list coordinates: x as in the viewport, y from the top of the first row (viewport
// y + scroll position). Rectangles are QRect (right and bottom inclusive).

#include "thumbnails/GridOptions.h"

#include <QPoint>
#include <QRect>
#include <vector>

// What lies under a point of the list.
struct GridHit {
    int index = -1;      // the item of the slot under the point, -1 for none
    bool onCell = false; // the point lies inside that item's cell outline
    int insertion = -1;  // where a drop at the point inserts: before this position; -1 outside the grid
    QPoint mark;         // top of the insertion line (list coordinates)
};

// Keys that move the keyboard cursor.
enum class GridKey { PageUp, PageDown, Home, End, Left, Right, Up, Down, Stay };

class GridGeometry {
public:
    GridGeometry(const GridOptions &options, QSize viewport, int captionHeight, int count);

    int columnPitch() const { return m_pitch.width(); }
    int rowPitch() const { return m_pitch.height(); }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int count() const { return m_count; }
    int contentHeight() const { return m_rows * m_pitch.height(); }
    // The largest scroll position; 0 when everything fits.
    int scrollMaximum() const;
    // Items on one page of Page Up / Page Down: whole rows in the viewport, at least one.
    int pageItems() const;

    // The cell outline of a list position (also for positions past the end: empty slots).
    QRect cellRect(int index) const;
    // Where the thumbnail is centred: the outline less the inner margins and the captions.
    QRect thumbnailArea(int index) const;
    // The first caption line's rectangle; the others follow below it at the line height.
    QRect captionLine(int index, int lineHeight) const;
    // The positions whose rows meet list y in [top, bottom).
    std::pair<int, int> indexRange(int top, int bottom) const;

    GridHit hitTest(QPoint point) const;
    // For every position: whether its outline touches or overlaps the band between the two points.
    std::vector<bool> touchedBy(QPoint from, QPoint to) const;

    // The cursor after a key, from the working cursor; always within the list (-1 when empty).
    int keyTarget(GridKey key, int cursor) const;
    // The scroll position that shows the row of index whole, moving as little as possible.
    int positionShowing(int index, int position) const;
    // The scroll position for a cursor found by search: unchanged while its row is fully shown,
    // its row at the top when it lies above, about in the middle when it lies below.
    int positionCentring(int index, int position) const;
    int clampPosition(int position) const;

private:
    QPoint slotOrigin(int index) const;

    QSize m_cell;
    QMargins m_inner;
    QMargins m_outer;
    int m_offsetX;
    QSize m_viewport;
    int m_captionHeight;
    int m_count;
    QSize m_pitch;
    int m_columns;
    int m_rows;
};
