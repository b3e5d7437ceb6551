/*
 * Converts between cell indexes, column and row positions and pixels, with gridRect() as the
 * common origin.
 */
#include "color/PaletteGridLayout.h"

QRect PaletteGridLayout::gridRect() const
{
    const int width = columns * cellSize;
    const int height = rows * cellSize;
    const int left = offset.x() + (area.width() - offset.x() - width) / 2;
    const int top = offset.y() + (area.height() - offset.y() - height) / 2;
    // Leaves out the closing outline at the right and bottom, so indexAt() gives -1 on those
    // pixels.
    return QRect(left, top, width, height);
}

QRect PaletteGridLayout::cellRect(int index) const
{
    const QPoint cell = cellOf(index);
    const QRect grid = gridRect();
    return QRect(grid.left() + cell.x() * cellSize, grid.top() + cell.y() * cellSize, cellSize + 1, cellSize + 1);
}

int PaletteGridLayout::indexAt(QPoint point) const
{
    // Points left of or above the grid must be refused before the division, which rounds towards
    // zero and would put them in column or row 0. A shared outline pixel belongs to the cell on
    // its right or below.
    const QRect grid = gridRect();
    if (!grid.contains(point))
        return -1;
    return indexOf((point.x() - grid.left()) / cellSize, (point.y() - grid.top()) / cellSize);
}

int PaletteGridLayout::indexOf(int column, int row) const
{
    return columnOrder ? column * rows + row : row * columns + column;
}

QPoint PaletteGridLayout::cellOf(int index) const
{
    return columnOrder ? QPoint(index / rows, index % rows) : QPoint(index % columns, index / columns);
}
