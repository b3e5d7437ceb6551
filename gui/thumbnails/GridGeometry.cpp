/*
 * Lays the items out row by row in equal slots and answers questions about them by arithmetic on
 * the slot size. The constructor derives the pitch, columns and rows; the methods only read them,
 * so an object describes one moment and must be made anew when the options, viewport, caption
 * height or count change. A slot includes the outer margins, a cell outline does not.
 */
#include "thumbnails/GridGeometry.h"

#include <algorithm>

GridGeometry::GridGeometry(const GridOptions &options, QSize viewport, int captionHeight, int count)
    : m_cell(options.cellSize), m_inner(options.innerMargins), m_outer(options.outerMargins),
      m_offsetX(options.offsetX), m_viewport(viewport), m_captionHeight(captionHeight), m_count(std::max(0, count))
{
    // With a 180 x 160 cell, outer margins of 5, inner margins of 3 but 10 at the bottom, and 15
    // pixels of captions, the pitch is 196 x 198. A viewport 1000 wide with offset 10 then holds
    // 990 / 196 = 5 columns, and 12 items take 3 rows. The minimum of 1 keeps the later divisions
    // valid.
    const int horizontal = m_outer.left() + m_outer.right() + m_inner.left() + m_inner.right();
    const int vertical = m_outer.top() + m_outer.bottom() + m_inner.top() + m_inner.bottom();
    m_pitch = QSize(std::max(1, m_cell.width() + horizontal), std::max(1, m_cell.height() + vertical + captionHeight));
    m_columns = std::max(1, (viewport.width() - m_offsetX) / m_pitch.width());
    m_rows = (m_count + m_columns - 1) / m_columns;
}

int GridGeometry::scrollMaximum() const
{
    return std::max(0, contentHeight() - m_viewport.height());
}

int GridGeometry::pageItems() const
{
    return m_columns * std::max(1, m_viewport.height() / m_pitch.height());
}

QPoint GridGeometry::slotOrigin(int index) const
{
    return {m_offsetX + index % m_columns * m_pitch.width(), index / m_columns * m_pitch.height()};
}

QRect GridGeometry::cellRect(int index) const
{
    const QPoint origin = slotOrigin(index);
    return {origin.x() + m_outer.left(), origin.y() + m_outer.top(), m_cell.width() + m_inner.left() + m_inner.right(),
            m_cell.height() + m_inner.top() + m_inner.bottom() + m_captionHeight};
}

QRect GridGeometry::thumbnailArea(int index) const
{
    return cellRect(index).marginsRemoved(m_inner).adjusted(0, 0, 0, -m_captionHeight);
}

QRect GridGeometry::captionLine(int index, int lineHeight) const
{
    const QRect outline = cellRect(index);
    // The captions move down into half of the bottom margin: with a margin of 10 they start 5
    // pixels below the thumbnail area and end 5 above the outline's edge.
    const int top = outline.y() + outline.height() - m_inner.bottom() / 2 - m_captionHeight;
    return {outline.x() + 2, top, outline.width() - 4, lineHeight};
}

// The result is half-open and covers whole rows. With 5 columns, a row pitch of 198 and 12 items,
// list y 200 to 500 meets rows 1 and 2 and gives {5, 12}, cut at the count because the last row is
// not full.
std::pair<int, int> GridGeometry::indexRange(int top, int bottom) const
{
    if (bottom <= top || m_rows == 0)
        return {0, 0};
    const int firstRow = std::max(0, top / m_pitch.height());
    const int lastRow = std::min(m_rows - 1, (bottom - 1) / m_pitch.height());
    if (lastRow < firstRow)
        return {0, 0};
    return {firstRow * m_columns, std::min(m_count, (lastRow + 1) * m_columns)};
}

GridHit GridGeometry::hitTest(QPoint point) const
{
    // Points left of the offset count as the first column.
    const int column = std::max(0, point.x() - m_offsetX) / m_pitch.width();
    if (point.y() < 0 || column >= m_columns)
        return {};
    const int row = point.y() / m_pitch.height();
    const int slot = row * m_columns + column;
    GridHit hit;
    if (slot >= m_count) {
        // Everything past the last item is one empty tail: a drop there appends.
        hit.insertion = m_count;
        // The first free slot, which starts a new row when the last one is full.
        hit.mark = slotOrigin(m_count);
        return hit;
    }
    const int slotLeft = m_offsetX + column * m_pitch.width();
    // With a pitch of 196 and offset 10, slot 1 begins at x 206; from x 304 on a drop goes after
    // it, at position 2.
    const bool rightHalf = point.x() - slotLeft >= m_pitch.width() / 2;
    hit.index = slot;
    hit.onCell = cellRect(slot).contains(point);
    hit.insertion = rightHalf ? slot + 1 : slot;
    hit.mark = QPoint(rightHalf ? slotLeft + m_pitch.width() : slotLeft, row * m_pitch.height());
    return hit;
}

// The points may come in any order. The rows searched reach one pitch beyond the band on both
// sides, so a band without height still finds candidates; the comparison of edges then decides.
std::vector<bool> GridGeometry::touchedBy(QPoint from, QPoint to) const
{
    std::vector<bool> touched(size_t(m_count), false);
    const int left = std::min(from.x(), to.x());
    const int right = std::max(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int bottom = std::max(from.y(), to.y());
    // Outlines touch the band when an edge lies on it, so their exclusive right and bottom count.
    const auto [first, last] = indexRange(top - m_pitch.height(), bottom + m_pitch.height());
    for (int i = first; i < last; ++i) {
        const QRect r = cellRect(i);
        touched[size_t(i)] =
            left <= r.x() + r.width() && right >= r.x() && top <= r.y() + r.height() && bottom >= r.y();
    }
    return touched;
}

int GridGeometry::keyTarget(GridKey key, int cursor) const
{
    if (m_count == 0)
        return -1;
    // Wider than int, so that adding a page to a large cursor cannot overflow before the clamp.
    qint64 target = cursor;
    switch (key) {
    case GridKey::PageUp:
        target -= pageItems();
        break;
    case GridKey::PageDown:
        target += pageItems();
        break;
    case GridKey::Home:
        target = 0;
        break;
    case GridKey::End:
        target = m_count - 1;
        break;
    case GridKey::Left:
        --target;
        break;
    case GridKey::Right:
        ++target;
        break;
    case GridKey::Up:
        if (cursor >= m_columns)
            target -= m_columns;
        break;
    // Stays put when there is no item straight below: with 5 columns and 12 items, 6 goes to 11
    // but 8 stays.
    case GridKey::Down:
        if (qint64(cursor) + m_columns < m_count)
            target += m_columns;
        break;
    case GridKey::Stay:
        break;
    }
    // A cursor of -1 becomes 0 here, even for Stay.
    return int(std::clamp<qint64>(target, 0, m_count - 1));
}

int GridGeometry::positionShowing(int index, int position) const
{
    const int rowTop = index / m_columns * m_pitch.height();
    const int rowBottom = rowTop + m_pitch.height();
    if (rowTop < position)
        return clampPosition(rowTop);
    if (rowBottom > position + m_viewport.height())
        return clampPosition(rowBottom - m_viewport.height());
    return clampPosition(position);
}

int GridGeometry::positionCentring(int index, int position) const
{
    const int pitch = m_pitch.height();
    const int row = index / m_columns;
    // Rounded up, so a row cut off at the top counts as lying above.
    const int firstWhole = (position + pitch - 1) / pitch;
    const int wholeRows = m_viewport.height() / pitch;
    if (row >= firstWhole && row < firstWhole + wholeRows)
        return clampPosition(position);
    if (row < firstWhole)
        return clampPosition(row * pitch);
    // With a viewport 700 high and a pitch of 198, row 10 is placed one row below the top, at
    // position 9 * 198 = 1782.
    return clampPosition((row - m_viewport.height() / (2 * pitch)) * pitch);
}

int GridGeometry::clampPosition(int position) const
{
    return std::max(0, std::min(position, scrollMaximum()));
}
