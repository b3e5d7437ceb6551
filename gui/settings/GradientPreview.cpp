/*
 * Draws a framed vertical gradient from two stored colours; setColors stores them and schedules
 * the repaint in which paintEvent reads them.
 */
#include "settings/GradientPreview.h"

#include <QLinearGradient>
#include <QPainter>

GradientPreview::GradientPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gradientPreview"));
}

void GradientPreview::setColors(QRgb top, QRgb bottom)
{
    m_top = top;
    m_bottom = bottom;
    update();
}

void GradientPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the smaller
    // rectangle keeps its right and bottom lines inside the widget.
    const QRect inner = rect().adjusted(0, 0, -1, -1);
    QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
    gradient.setColorAt(0, QColor(m_top));
    gradient.setColorAt(1, QColor(m_bottom));
    painter.fillRect(inner, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(inner);
}
