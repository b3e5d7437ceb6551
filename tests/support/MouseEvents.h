#pragma once
// A mouse move without buttons, sent straight to a widget: QTest moves the platform cursor for
// those instead, which the offscreen platform does not turn into widget events.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void hoverOver(QWidget *widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
