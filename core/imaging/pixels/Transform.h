#pragma once
// Orientation transforms, the crop cut and the plain stretch. Each returns a new bitmap (none when
// memory runs out) and touches only its own buffers: safe on worker threads.

#include "imaging/pixels/RowImage.h"

// Output pixel (x, y) takes the source pixel named (W, H = source size):
//   1 (x, y) copy                 5 (W-1-y, H-1-x) mirror about the top-right diagonal
//   2 (W-1-x, y) mirror left-right 6 (y, H-1-x) 90 degrees clockwise
//   3 (W-1-x, H-1-y) 180 degrees  7 (y, x) mirror about the top-left diagonal
//   4 (x, H-1-y) mirror top-bottom 8 (W-1-y, x) 90 degrees counter-clockwise
// Codes 5 to 8 swap width and height. The result keeps the source's pixel format and colour table;
// pixels of 8, 16, 24 and 32 bits are moved, other depths leave the result blank (white). Other codes
// copy.
QImage transformBitmap(const QImage &source, int code);

// Clockwise by 90, 180 or 270 degrees ((angle + 7200) mod 360); any other angle gives a copy.
QImage rotateBitmap(const QImage &source, int angle);

// A new 24-bit bitmap of the rectangle's size holding the source's pixels inside it. Parts of the
// rectangle outside the source stay white. None without a source or for an empty rectangle.
QImage copyBitmapRect(const QImage &source, const Rect &rect);

// Plain stretch to w x h that repeats or drops rows and columns (nearest pixel centre).
QImage stretchBitmap(const QImage &source, int w, int h);
