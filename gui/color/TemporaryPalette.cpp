/*
 * A fixed grid of editable colours with one current cell. m_colors keeps cellCount entries and
 * m_current stays a valid index, so the two can be combined without checks. A left press or drag
 * goes through choose(), which moves the current cell and signals its colour.
 */
#include "color/TemporaryPalette.h"

#include "color/PaletteGridImage.h"

#include <QMouseEvent>
#include <QPainter>

TemporaryPalette::TemporaryPalette(QWidget *parent) : QWidget(parent), m_colors(cellCount, qRgb(0, 0, 0))
{
    setFixedSize(sizeHint());
}

QSize TemporaryPalette::sizeHint() const
{
    return QSize(columns * cellSize + 1, rows * cellSize + 1);
}

PaletteGridLayout TemporaryPalette::gridLayout() const
{
    PaletteGridLayout layout;
    // With 113 x 65 pixels for a grid of 112 x 64, the centring rounds to 0 and the last outline
    // just fits.
    layout.area = sizeHint();
    layout.columns = columns;
    layout.rows = rows;
    layout.cellSize = cellSize;
    layout.columnOrder = false;
    return layout;
}

void TemporaryPalette::setColors(const QVector<QRgb> &colors)
{
    m_colors = colors;
    m_colors.resize(cellCount, qRgb(0, 0, 0));
    update();
}

void TemporaryPalette::setCurrentIndex(int index)
{
    if (index < 0 || index >= cellCount)
        return;
    m_current = index;
    update();
}

void TemporaryPalette::setCurrentColor(QRgb rgb)
{
    m_colors[m_current] = rgb | 0xFF000000u;
    update();
}

void TemporaryPalette::selectOrPlace(QRgb rgb)
{
    // Compared as opaque, the form in which setCurrentColor() stores colours.
    const int index = m_colors.indexOf(rgb | 0xFF000000u);
    setCurrentIndex(index >= 0 ? index : cellCount - 1);
    setCurrentColor(rgb);
}

void TemporaryPalette::paintEvent(QPaintEvent *)
{
    const PaletteGridLayout layout = gridLayout();
    QPainter painter(this);
    painter.drawImage(0, 0, paletteGridImage(layout, m_colors, palette().color(QPalette::Window)));
    painter.setPen(Qt::white);
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's size, so it is
    // reduced by 1 to fall on the cell's black outline.
    painter.drawRect(layout.cellRect(m_current).adjusted(0, 0, -1, -1));
}

void TemporaryPalette::mousePressEvent(QMouseEvent *event)
{
    const int index = gridLayout().indexAt(event->position().toPoint());
    if (index < 0)
        return;
    if (event->button() == Qt::LeftButton) {
        choose(event->position().toPoint());
    } else if (event->button() == Qt::RightButton && index != m_current) {
        // The current cell stays current and nothing is signalled.
        m_colors[index] = m_colors[m_current];
        update();
    }
}

void TemporaryPalette::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        choose(event->position().toPoint());
}

void TemporaryPalette::choose(QPoint point)
{
    const int index = gridLayout().indexAt(point);
    if (index < 0 || index == m_current)
        return;
    // The cell becomes current before the signal, so that a receiver calling setCurrentColor()
    // writes to the new cell and not the previous one.
    setCurrentIndex(index);
    emit cellChosen(m_colors[index]);
}
