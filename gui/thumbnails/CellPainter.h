#pragma once
// Drawing one cell of the thumbnail grid: background, highlight, thumbnail with its frame and the
// caption lines. Pure functions on a caller's QPainter: they draw on a QImage as on the screen.

#include "thumbnails/GridOptions.h"

#include <QImage>
#include <QRect>
#include <QStringList>

class QPainter;

// The looks of a cell. ItemLook asks for the item's own look (selected or normal); DraggedCopy is
// a cell carried by a drag: no background, no highlight, captions over a shadow.
enum class CellState { Normal, Cursor, RollOver, Down, Select, RollOverSelect, RollOverCursor, ItemLook, DraggedCopy };

// The state drawn for a requested one: the cursor and the selection show through Normal and RollOver.
CellState resolveCellState(CellState requested, bool isCursor, bool isSelected);
// The highlight colour of a state; black for states without one.
QColor cellStateColor(CellState state, const GridOptions &options);

struct CellContent {
    QRect outline;       // the cell
    QRect thumbnailArea; // the thumbnail is centred here, shrunk when larger
    QImage thumbnail;
    QStringList captions;
    QRect firstCaption;   // the first caption line; each next one a line height lower
    bool cropped = false; // the picture has a crop of its own: a badge in the thumbnail's corner
};

// Draws the cell in a resolved state with options.font; returns where the thumbnail went.
QRect paintCell(QPainter &painter, const CellContent &cell, CellState state, const GridOptions &options);
// The keyboard focus on a cell: a ring just inside its outline that shows on every cell state.
void paintFocusRing(QPainter &painter, const QRect &outline);
// The badge of a cropped picture, in the top right corner of where its thumbnail was drawn.
void paintCropBadge(QPainter &painter, const QRect &thumbnail);
