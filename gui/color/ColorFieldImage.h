#pragma once
// The pictures of the colour dialog's field and slider, and the mapping between their pixels and
// component values. The field shows the two components the slider does not set (see fieldAxesFor),
// x growing to the right and y growing upwards; the slider shows its component growing upwards.
// An axis of n pixels holding s values gives pixel p the value p * s div n, so every pixel maps to
// a value and, on a 256-pixel axis, every level 0..255 has its own pixel.
// Pure functions on their own images; any thread.

#include "color/PickerColor.h"

#include <QColor>
#include <QImage>

// Positions outside the axis are clamped to its ends.
int valueAtColumn(int x, int width, int steps);
int valueAtRow(int y, int height, int steps);
// The pixel showing value: on an axis with at least as many values as pixels, the pixel whose
// value range holds it; on a longer axis, the last of the pixels that show it.
int columnOfValue(int value, int width, int steps);
int rowOfValue(int value, int height, int steps);

// The field for the given slider component: every pixel is the colour with the field's two
// components set from its position and the third kept from color. Format_RGB32.
QImage colorFieldImage(const PickerColor &color, ColorComponent sliderComponent, QSize size);
// The slider: each row the colour with only the slider's component varied; the hue slider shows
// its hues fully saturated and bright instead. Format_RGB32.
QImage colorSliderImage(const PickerColor &color, ColorComponent sliderComponent, QSize size);
// Black over light colours (channel sum 384 or more), white over dark ones.
QColor markerColor(QRgb rgb);
