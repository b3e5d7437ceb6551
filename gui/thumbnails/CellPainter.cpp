/*
 * Draws one grid cell and its overlays. resolveCellState merges a requested state with the cursor
 * and selection flags, cellStateColor maps a state to its colour, and paintCell layers background,
 * highlight, picture, crop badge and captions in that order, returning where the picture landed.
 * paintFocusRing and paintCropBadge restore the painter, whereas paintCell leaves its pen and font
 * changed.
 */
#include "thumbnails/CellPainter.h"

#include "base/Rect.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Fitting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int cropBadgeSize = 18;
constexpr int focusRingWidth = 2;

// Alpha is not carried over, so a colour that passes through here and toQColor comes back opaque.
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
    // paintCell later frames the picture with drawRect, which would fill over the picture if this
    // brush were still set.
    painter.setBrush(Qt::NoBrush);
}

void drawCaptions(QPainter &painter, const CellContent &cell, CellState state, const GridOptions &options)
{
    const QFontMetrics metrics(painter.font());
    // The highlighted states sit on a coloured fill, so their text is inverted; a normal cell and
    // a dragged copy have no such fill.
    const QColor text = state == CellState::Normal || state == CellState::DraggedCopy
                            ? options.textColor
                            : toQColor(invertColor(toColor(options.textColor)));
    QRect line = cell.firstCaption;
    for (const QString &caption : cell.captions) {
        const QString shown = metrics.elidedText(caption, Qt::ElideRight, line.width());
        // paintCell gives a dragged copy no background, so a shadow one pixel down and right sets
        // the text off from whatever lies beneath. It is drawn first so that the text covers it.
        if (state == CellState::DraggedCopy) {
            painter.setPen(options.shadowColor);
            painter.drawText(line.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        painter.setPen(text);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        // Captions stack downwards from the first rectangle: at y 100 with height 14, the second
        // line is drawn at y 114.
        line.translate(0, line.height());
    }
}

} // namespace

// ItemLook ignores the cursor and shows only the selection. Otherwise the cursor wins: Normal on a
// cell that is both cursor and selected becomes Cursor. Requests other than Normal and RollOver
// pass through unchanged.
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
    // paintCell does not ask for the colour of Normal or DraggedCopy, which end up here.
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
        // Fitting works in logical units: an image of 320x240 pixels with device pixel ratio 2
        // counts as 160x120.
        const QSize size = cell.thumbnail.deviceIndependentSize().toSize();
        placed = toQRect(fitIntoBox(size.width(), size.height(), fromQRect(cell.thumbnailArea)));
        painter.drawImage(placed, cell.thumbnail);
        painter.setPen(options.frameColor);
        // The frame lies just outside the picture: one covering x 10 to 109 gets its vertical
        // lines at 9 and 110.
        painter.drawRect(placed.adjusted(-1, -1, 0, 0));
    }
    // Without a thumbnail the rectangle stays empty, so there is no badge and the caller gets an
    // empty result.
    if (cell.cropped && !placed.isEmpty())
        paintCropBadge(painter, placed);
    if (!cell.captions.isEmpty()) {
        // The font must be set before drawCaptions, which measures and shortens the texts with the
        // painter's current font.
        painter.setFont(options.font);
        drawCaptions(painter, cell, state, options);
    }
    return placed;
}

void paintFocusRing(QPainter &painter, const QRect &outline)
{
    // Black under white dashes: visible on the dark grid, on light highlights and on photos alike.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The path runs 2 pixels inside the outline, so the 2-pixel stroke covers 1 to 3 pixels in and
    // stays clear of the edge.
    const qreal inset = focusRingWidth / 2.0 + 1;
    const QRectF ring = QRectF(outline).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(Qt::black, focusRingWidth));
    painter.drawRoundedRect(ring, 3, 3);
    painter.setPen(QPen(Qt::white, focusRingWidth, Qt::DashLine));
    painter.drawRoundedRect(ring, 3, 3);
    painter.restore();
}

void paintCropBadge(QPainter &painter, const QRect &thumbnail)
{
    // Two crossing corner brackets, the usual crop symbol, white on a dark disc so that it shows on
    // every photo; drawn as vector shapes, sharp at any device pixel ratio.
    const int size = std::min({cropBadgeSize, thumbnail.width(), thumbnail.height()});
    // QRect::right() is the last pixel column, hence the + 1. On a thumbnail covering x 0 to 99,
    // an 18-pixel badge starts at 80 and ends 2 pixels before the right edge.
    const QRectF badge(thumbnail.right() + 1 - size - 2, thumbnail.top() + 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(badge, 3, 3);
    // A quarter is cut from each side, so an 18-pixel badge holds a 9-pixel square. The reach of
    // about 2 pixels lets the bracket ends stick out past their crossings.
    const QRectF inner = badge.adjusted(size * 0.25, size * 0.25, -size * 0.25, -size * 0.25);
    const qreal reach = size * 0.12;
    QPainterPath symbol;
    symbol.moveTo(inner.left(), inner.top() - reach);
    symbol.lineTo(inner.left(), inner.bottom());
    symbol.lineTo(inner.right() + reach, inner.bottom());
    symbol.moveTo(inner.left() - reach, inner.top());
    symbol.lineTo(inner.right(), inner.top());
    symbol.lineTo(inner.right(), inner.bottom() + reach);
    // The line scales with the badge, 1.8 pixels at size 18, and stops thinning at 1.5 for sizes
    // of 15 and below.
    painter.setPen(QPen(Qt::white, std::max(1.5, size / 10.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(symbol);
    painter.restore();
}
