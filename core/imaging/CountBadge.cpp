/*
 * Draws the count twice, first in grey and shifted 3 px right and down, then in white on top; the
 * reverse order would cover the digits with their shadow. The 10 px inset applies on each side.
 */
#include "imaging/CountBadge.h"

#include <QPainter>

void drawCountBadge(QImage &image, int count, const QFont &baseFont)
{
    // The dark shadow colour of 3-D elements.
    const QColor shadow(0x69, 0x69, 0x69);
    QFont font = baseFont;
    font.setPointSize(50);
    QPainter painter(&image);
    painter.setFont(font);
    const QRect area = image.rect().adjusted(10, 10, -10, -10);
    const QString text = QString::number(count);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.setPen(shadow);
    painter.drawText(area.translated(3, 3), flags, text);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, text);
}
