#include "thumbnails/CellPainter.h"

#include "base/Rect.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Fitting.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

Color toColor(const QColor &c)
{
    return makeColor(c.red(), c.green(), c.blue());
}

QColor toQColor(Color c)
{
    const Rgb rgb = splitColor(c);
    return {rgb.r, rgb.g, rgb.b};
}

QColor lightened(const QColor &c, int amount)
{
    return toQColor(shadeColor(toColor(c), amount));
}

void drawHighlight(QPainter &painter, const QRect &outline, CellState state, const GridOptions &options)
{
    const QColor color = cellStateColor(state, options);
    painter.setPen(color);
    painter.setBrush(toQColor(mixWithWhite(toColor(color), options.brushAlpha)));
    painter.drawRoundedRect(outline.adjusted(0, 0, -1, -1), 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);
}

void drawCaptions(QPainter &painter, const CellContent &cell, CellState state, const GridOptions &options)
{
    const QFontMetrics metrics(painter.font());
    const QColor text = state == CellState::Normal || state == CellState::DraggedCopy
                            ? options.textColor
                            : toQColor(invertColor(toColor(options.textColor)));
    QRect line = cell.firstCaption;
    for (const QString &caption : cell.captions) {
        const QString shown = metrics.elidedText(caption, Qt::ElideRight, line.width());
        if (state == CellState::DraggedCopy) {
            painter.setPen(options.shadowColor);
            painter.drawText(line.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        painter.setPen(text);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        line.translate(0, line.height());
    }
}

} // namespace

CellState resolveCellState(CellState requested, bool isCursor, bool isSelected)
{
    if (requested == CellState::ItemLook)
        return isSelected ? CellState::Select : CellState::Normal;
    if (isCursor) {
        if (requested == CellState::Normal)
            return CellState::Cursor;
        if (requested == CellState::RollOver)
            return CellState::RollOverCursor;
    } else if (isSelected) {
        if (requested == CellState::Normal)
            return CellState::Select;
        if (requested == CellState::RollOver)
            return CellState::RollOverSelect;
    }
    return requested;
}

QColor cellStateColor(CellState state, const GridOptions &options)
{
    switch (state) {
    case CellState::Cursor:
        return options.cursorColor;
    case CellState::RollOver:
        return options.rollOverColor;
    case CellState::Select:
        return options.selectedColor;
    case CellState::RollOverSelect:
        return lightened(options.selectedColor, 120);
    case CellState::RollOverCursor:
        return lightened(options.cursorColor, 120);
    default:
        return Qt::black;
    }
}

QRect paintCell(QPainter &painter, const CellContent &cell, CellState state, const GridOptions &options)
{
    if (state != CellState::DraggedCopy) {
        painter.fillRect(cell.outline, options.background);
        if (state != CellState::Normal)
            drawHighlight(painter, cell.outline, state, options);
    }
    QRect placed;
    if (!cell.thumbnail.isNull()) {
        placed = toQRect(fitIntoBox(cell.thumbnail.width(), cell.thumbnail.height(), fromQRect(cell.thumbnailArea)));
        painter.drawImage(placed, cell.thumbnail);
        painter.setPen(options.frameColor);
        painter.drawRect(placed.adjusted(-1, -1, 0, 0));
    }
    if (!cell.captions.isEmpty()) {
        painter.setFont(options.font);
        drawCaptions(painter, cell, state, options);
    }
    return placed;
}
