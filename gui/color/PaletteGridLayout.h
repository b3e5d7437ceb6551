#pragma once
// Where the cells of a palette grid lie in a control. The grid (columns x cellSize by rows x
// cellSize pixels) is centred in the area left after the offset reserved at the left and top;
// each cell covers cellSize + 1 pixels so that neighbours share their outline. Cells are numbered
// column by column (index = column * rows + row) or row by row (index = row * columns + column).
// Pure value type; any thread.

#include <QPoint>
#include <QRect>
#include <QSize>

struct PaletteGridLayout {
    QSize area;
    int columns = 20;
    int rows = 12;
    int cellSize = 14;
    QPoint offset;
    bool columnOrder = true;

    int cellCount() const { return columns * rows; }
    QRect gridRect() const;
    // The cell of an index in 0..cellCount() - 1, outline included.
    QRect cellRect(int index) const;
    // The cell under a point of the grid rectangle, or -1 outside it.
    int indexAt(QPoint point) const;
    int indexOf(int column, int row) const;
    // The column (x) and row (y) of an index.
    QPoint cellOf(int index) const;
};
