#pragma once
// Painting of palette grids on images: the cells filled with their colours and outlined in black
// (cells beyond the list white), and the inverting frame that marks a hovered cell.
// Pure functions on their own images; any thread.

#include "color/PaletteGridLayout.h"

#include <QColor>
#include <QImage>
#include <QVector>

// An image of the layout's area: the background, then every cell. Format_RGB32.
QImage paletteGridImage(const PaletteGridLayout &layout, const QVector<QRgb> &colors, QColor background);
// Inverts a frame of the given width just inside rect (clipped to the image); doing it twice
// restores the pixels. image must be Format_RGB32 or Format_ARGB32.
void invertFrame(QImage &image, QRect rect, int width);
