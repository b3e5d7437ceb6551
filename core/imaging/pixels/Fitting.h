#pragma once
// Fitting geometry: proportions, boxes and the mapping of rectangles between frames.
// Rectangles are Rect (right and bottom exclusive); rounding is half to even on the exact ratios.

#include "base/Rect.h"
#include "imaging/pixels/RowImage.h"

#include <QSize>

// The largest size of proportion aw : ah that fits in w x h. aw and ah must be positive; otherwise the
// whole w x h comes back.
QSize largestAspectSize(int w, int h, int aw, int ah);

// (0, 0, w s, h s) with s = min(boxW / w, boxH / h), each side at least 1; enlarges as well as shrinks.
// w and h below 1 count as 1.
Rect fitSize(int w, int h, int boxW, int boxH);
// fitSize, centred in the box.
Rect fitSizeCentred(int w, int h, int boxW, int boxH);
// Centred in the box, shrunk to fit when larger than the box in either direction, never enlarged.
Rect fitIntoBox(int w, int h, const Rect &box);
// Maps each corner from one frame to another; an empty from maps every point to (0, 0).
Rect mapRect(const Rect &rect, const Rect &from, const Rect &to);

// The bitmap resampled (smooth) or stretched to the size of fitSize.
QImage fitAndResample(const QImage &bitmap, int boxW, int boxH, bool smooth);
