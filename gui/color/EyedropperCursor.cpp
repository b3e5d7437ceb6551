#include "color/EyedropperCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn pointing up and to the right, along the diagonal from the tip at the lower left.
QPixmap eyedropperPixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(2.5, 29.5);
    p.rotate(-45);
    QPainterPath glass;
    glass.moveTo(0, 0);
    glass.lineTo(4, -2.5);
    glass.lineTo(20, -2.5);
    glass.lineTo(20, 2.5);
    glass.lineTo(4, 2.5);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(glass);
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(19, -4.5, 4, 9), 1, 1);
    p.drawRoundedRect(QRectF(23, -3, 10, 6), 3, 3);
    return pixmap;
}

} // namespace

QCursor eyedropperCursor()
{
    return QCursor(eyedropperPixmap(), 2, 29);
}
