/*
 * Wraps Fusion and steps into its primitive drawing to mark keyboard focus. A request for a focus
 * frame is answered with the ring alone, while everything else goes to Fusion first.
 */
#include "style/FocusRingStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr qreal ringWidth = 2;

void drawRing(const QStyleOption *option, QPainter *painter, qreal inset)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor ring = option->palette.color(QPalette::Highlight);
    // A window lightness below 128 counts as a dark palette, where the ring is brightened to stand
    // out.
    if (option->palette.color(QPalette::Window).lightness() < 128)
        ring = ring.lighter(140);
    painter->setPen(QPen(ring, ringWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half its width is added: with inset 0 the path runs 1
    // pixel inside and the stroke ends at the control's edge.
    const qreal edge = inset + ringWidth / 2;
    painter->drawRoundedRect(QRectF(option->rect).adjusted(edge, edge, -edge, -edge), 2.5, 2.5);
    painter->restore();
}

} // namespace

FocusRingStyle::FocusRingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawRing(option, painter, 0);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The ring comes after the panel, which would otherwise paint over it.
    if (element == PE_PanelButtonCommand && option->state.testFlag(State_HasFocus))
        drawRing(option, painter, 0);
}
