#pragma once
// The number of selected pictures drawn over the preview of a multi-selection: large white digits
// with a dark shadow, centred. QPainter on a QImage: works headless and on any thread.

#include <QFont>
#include <QImage>

void drawCountBadge(QImage &image, int count, const QFont &baseFont);
