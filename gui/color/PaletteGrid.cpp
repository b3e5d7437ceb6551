/*
 * Shows a colour list as a grid, follows the hovered cell and reports hovered and picked colours.
 * Changes to the colours, shape or background end in repaintGrid(), which renders the grid into
 * m_cells; paintEvent() copies that image and adds only the frame and focus ring. Mouse and arrow
 * keys both go through hoverAt(), which sets m_hovered and m_hoverColor. pickHovered() takes its
 * colour from there, so a point has to be hovered before it can be picked.
 */
#include "color/PaletteGrid.h"

#include "color/BuiltinPalettes.h"
#include "color/EyedropperCursor.h"
#include "color/PaletteGridImage.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int hoverFrameWidth = 2;
constexpr int focusRingWidth = 2;
// Applies to setGridShape() only; loadPalette() keeps the palette's own cell size, which may be
// smaller.
constexpr int minCellSize = 9;

// A null point means that the key is not an arrow.
QPoint arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

PaletteGrid::PaletteGrid(QWidget *parent) : QWidget(parent), m_eyedropper(eyedropperCursor())
{
    // Without tracking, moves would arrive only while a button is held, and hovering would not
    // work.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_layout.area = size();
    setColorSetIndex(0);
}

void PaletteGrid::setColorSetIndex(int index)
{
    // The index is stored even if no palette comes back; the grid then keeps what it showed.
    m_colorSetIndex = index >= 0 && index < int(BuiltinPaletteNames.size()) ? index : 0;
    if (const std::optional<Palette> palette = builtinPalette(m_colorSetIndex))
        loadPalette(*palette);
}

void PaletteGrid::loadPalette(const Palette &palette)
{
    m_colors = palette.colors;
    m_layout.columns = palette.columns;
    m_layout.rows = palette.rows;
    m_layout.cellSize = palette.cellSize;
    m_layout.columnOrder = palette.columnOrder;
    updateGeometry();
    repaintGrid();
}

Palette PaletteGrid::currentPalette() const
{
    Palette palette;
    palette.colors = m_colors;
    palette.columns = m_layout.columns;
    palette.rows = m_layout.rows;
    palette.cellSize = m_layout.cellSize;
    palette.columnOrder = m_layout.columnOrder;
    return palette;
}

bool PaletteGrid::loadFromFile(const QString &path, QString *error)
{
    const std::optional<Palette> palette = Palette::load(path, error);
    if (palette)
        loadPalette(*palette);
    return palette.has_value();
}

bool PaletteGrid::saveToFile(const QString &path, QString *error) const
{
    return currentPalette().save(path, error);
}

void PaletteGrid::setFileName(const QString &path)
{
    // The name is kept whether or not the file exists or loads, and a load error is not reported
    // here.
    m_fileName = path;
    if (QFileInfo::exists(path))
        loadFromFile(path);
}

bool PaletteGrid::loadColorMapImage(const QString &picturePath, int columns, int rows, QString *error)
{
    const QImage picture(picturePath);
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("colour map %1: not a readable picture").arg(picturePath);
        return false;
    }
    // The grid changes before the save, so false can also mean that the new palette is shown but
    // was not written. completeBaseName() drops only the last extension: "sky.v2.png" is saved as
    // "sky.v2.ini".
    loadPalette(Palette::sampled(picture, columns, rows, m_layout.cellSize));
    const QFileInfo info(picturePath);
    return saveToFile(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ini"), error);
}

void PaletteGrid::addColor(QRgb rgb)
{
    // Removing first keeps the colour unique. The list may grow past the number of cells; the
    // surplus is kept but not painted.
    m_colors.removeAll(rgb);
    m_colors.prepend(rgb);
    repaintGrid();
}

void PaletteGrid::removeColor(QRgb rgb)
{
    const int index = m_colors.lastIndexOf(rgb);
    if (index < 0)
        return;
    m_colors.remove(index);
    repaintGrid();
}

void PaletteGrid::clearColors()
{
    m_colors.clear();
    repaintGrid();
}

void PaletteGrid::setGridShape(int columns, int rows, int cellSize)
{
    // The layout divides by columns, rows and cell size, so none of them may become 0.
    m_layout.columns = std::max(1, columns);
    m_layout.rows = std::max(1, rows);
    m_layout.cellSize = cellSize < minCellSize ? minCellSize - 1 : cellSize;
    updateGeometry();
    repaintGrid();
}

void PaletteGrid::setOffset(QPoint offset)
{
    m_layout.offset = offset;
    updateGeometry();
    repaintGrid();
}

void PaletteGrid::setColumnOrder(bool columnOrder)
{
    // The list itself stays as it is and only the positions change: index 1 moves from column 0,
    // row 1 to column 1, row 0 when the order becomes row by row.
    m_layout.columnOrder = columnOrder;
    repaintGrid();
}

void PaletteGrid::setBackgroundColor(const QColor &color)
{
    m_background = color;
    repaintGrid();
}

void PaletteGrid::markColor(const QColor &color)
{
    // color.rgb() is opaque, so only opaque list entries match. A colour not found gives -1, which
    // removes the frame.
    setHovered(m_colors.indexOf(color.rgb()));
}

QColor PaletteGrid::colorAt(QPoint point) const
{
    const int index = m_layout.indexAt(point);
    if (index < 0)
        return {};
    if (index < m_colors.size())
        return QColor(m_colors[index]);
    // The point can lie in the grid but outside the image when the widget is smaller than the
    // grid, hence the check before reading the pixel.
    return m_cells.valid(point) ? QColor(m_cells.pixel(point)) : QColor(Qt::white);
}

void PaletteGrid::hoverAt(QPoint point)
{
    const int index = m_layout.indexAt(point);
    setHovered(index);
    if (index < 0) {
        unsetCursor();
        return;
    }
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(m_eyedropper);
    const QColor color = colorAt(point);
    // Moving between cells of equal colour does not signal again. Leaving the grid clears
    // m_hoverColor through setHovered(-1), so coming back signals even for the same colour.
    if (color != m_hoverColor) {
        m_hoverColor = color;
        emit colorHovered(color);
    }
}

void PaletteGrid::pickHovered()
{
    // The hover colour can be invalid while a cell is framed, because markColor() sets the frame
    // without a colour.
    if (m_hovered < 0 || !m_hoverColor.isValid())
        return;
    m_picked = m_hoverColor;
    emit colorPicked(m_picked);
}

QSize PaletteGrid::sizeHint() const
{
    const int margin = 6;
    // The extra pixel is the closing outline of the last cell. The default shape of 20 x 12 cells
    // of 14 pixels without offset asks for 293 x 181.
    return QSize(m_layout.offset.x() + m_layout.columns * m_layout.cellSize + 1 + 2 * margin,
                 m_layout.offset.y() + m_layout.rows * m_layout.cellSize + 1 + 2 * margin);
}

void PaletteGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_cells);
    // markColor() can give the index of a colour that lies beyond the last cell.
    if (m_hovered < 0 || m_hovered >= m_layout.cellCount())
        return;
    const QRect cell = m_layout.cellRect(m_hovered);
    QImage framed = m_cells.copy(cell);
    invertFrame(framed, framed.rect(), hoverFrameWidth);
    painter.drawImage(cell.topLeft(), framed);
    if (!hasFocus())
        return;
    const QRect ring = hoverArea(m_hovered);
    // Both fills cover the cell too, so the framed cell is drawn once more on top. What remains is
    // a white line outside a black one, each one pixel wide.
    painter.fillRect(ring, Qt::white);
    painter.fillRect(ring.adjusted(1, 1, -1, -1), Qt::black);
    painter.drawImage(cell.topLeft(), framed);
}

void PaletteGrid::resizeEvent(QResizeEvent *)
{
    repaintGrid();
}

void PaletteGrid::mouseMoveEvent(QMouseEvent *event)
{
    hoverAt(event->position().toPoint());
}

void PaletteGrid::mousePressEvent(QMouseEvent *event)
{
    hoverAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pickHovered();
}

void PaletteGrid::mouseReleaseEvent(QMouseEvent *event)
{
    hoverAt(event->position().toPoint());
    // The release picks again, so a click signals twice and a drag ends with the colour under the
    // release point.
    if (event->button() == Qt::LeftButton)
        pickHovered();
}

void PaletteGrid::leaveEvent(QEvent *)
{
    setHovered(-1);
}

void PaletteGrid::keyPressEvent(QKeyEvent *event)
{
    const QPoint step = arrowStep(event->key());
    if (!step.isNull()) {
        moveHover(step);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        pickHovered();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickHovered();
        // Enter goes on to QWidget, which ignores the key so that it reaches the parent; Space
        // stops here.
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void PaletteGrid::moveHover(QPoint step)
{
    // Stays at column 0, row 0 when nothing is framed, so the first arrow key only frames that
    // cell.
    QPoint cell;
    if (m_hovered >= 0) {
        cell = m_layout.cellOf(m_hovered) + step;
        cell.rx() = std::clamp(cell.x(), 0, m_layout.columns - 1);
        cell.ry() = std::clamp(cell.y(), 0, m_layout.rows - 1);
    }
    hoverAt(m_layout.cellRect(m_layout.indexOf(cell.x(), cell.y())).center());
}

// Must cover everything paintEvent() draws around a cell, since setHovered() refreshes just this
// area and anything outside it would stay on screen.
QRect PaletteGrid::hoverArea(int index) const
{
    return m_layout.cellRect(index).adjusted(-focusRingWidth, -focusRingWidth, focusRingWidth, focusRingWidth);
}

void PaletteGrid::setHovered(int index)
{
    if (index == m_hovered)
        return;
    if (m_hovered >= 0)
        update(hoverArea(m_hovered));
    m_hovered = index;
    if (index >= 0)
        update(hoverArea(index));
    else
        m_hoverColor = QColor();
}

void PaletteGrid::repaintGrid()
{
    // The area has to be current before rendering, as it sets both the image size and the centring
    // of the grid.
    m_layout.area = size();
    m_cells = paletteGridImage(m_layout, m_colors, m_background);
    if (m_hovered >= m_layout.cellCount())
        m_hovered = -1;
    update();
}
