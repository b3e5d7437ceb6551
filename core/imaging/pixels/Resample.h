#pragma once
// The smooth resampler. Runs on worker threads: it touches only its own buffers.

#include "imaging/pixels/RowImage.h"

// A new 24-bit bitmap of dw x dh from a source of W x H (each channel alike, double precision,
// results rounded half to even):
//   same size                       a plain copy;
//   enlarging both ways             bilinear, sampling at pixel centres;
//   one way kept or enlarged, the other shrunk
//                                   area-averaged bilinear: the exact integral of the bilinear
//                                   surface over the output pixel's span, divided by its area;
//   shrinking both ways             box average: every source pixel weighted by how much of it the
//                                   output pixel's span covers (spans shortened by 0.000001).
// None for a source without pixels or a target of zero size.
QImage resampleBitmap(const QImage &source, int dw, int dh);

// The same for the rectangle window of source, read in place (no cut-out is made); the result is
// byte for byte that of the cut-out. None when window is empty or reaches outside source.
QImage resampleBitmapRect(const QImage &source, const Rect &window, int dw, int dh);
