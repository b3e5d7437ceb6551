/*
 * Renders a grid layout with its colours into an image, and inverts a frame of pixels in place.
 */
#include "color/PaletteGridImage.h"

#include <QPainter>

QImage paletteGridImage(const PaletteGridLayout &layout, const QVector<QRgb> &colors, QColor background)
{
    QImage image(layout.area, QImage::Format_RGB32);
    // An empty area gives a null image, which cannot be painted on.
    if (image.isNull())
        return image;
    image.fill(background);
    QPainter painter(&image);
    for (int i = 0; i < layout.cellCount(); ++i) {
        const QRect cell = layout.cellRect(i);
        // Neighbouring cells overlap by one pixel, so their black edges fall on the same line. A
        // cell size of 14 gives a 15 x 15 black square with a 13 x 13 interior.
        painter.fillRect(cell, Qt::black);
        painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor(i < colors.size() ? colors[i] : qRgb(255, 255, 255)));
    }
    return image;
}

void invertFrame(QImage &image, QRect rect, int width)
{
    // Taken from the unclipped rect, so that clipping does not shift the frame inwards. The XOR
    // leaves the alpha byte alone.
    const QRect inner = rect.adjusted(width, width, -width, -width);
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (!inner.contains(x, y))
                line[x] ^= 0x00FFFFFFu;
    }
}
