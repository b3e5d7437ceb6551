#pragma once
// Bitmaps and the bitmap-with-row-table record.
//
// A bitmap is a QImage; a null QImage means "no bitmap". 24-bit bitmaps are QImage::Format_BGR888:
// three bytes per pixel in the order blue, green, red, rows top to bottom. New bitmaps start white.
// Running out of memory (or asking for more than maxPictureBytes) gives no bitmap, not an error.
// Every function works only on the buffers it is given, so all of them may run on worker threads.

#include "base/Rect.h"

#include <QImage>
#include <QtGlobal>
#include <vector>

struct BgrPixel {
    quint8 b;
    quint8 g;
    quint8 r;
};
static_assert(sizeof(BgrPixel) == 3, "TTriple must be one packed 24-bit pixel");

// Pictures whose pixels would need more bytes than this are refused before anything is allocated.
constexpr qint64 maxPictureBytes = qint64(1) << 30;

// True when w x h pixels of bytesPerPixel fit in limitBytes (and both sides are positive).
bool pictureFitsLimit(qint64 w, qint64 h, int bytesPerPixel, qint64 limitBytes = maxPictureBytes);

// A bitmap plus direct row access. The record owns picture; the row table points into its pixels
// and stays valid until picture is resized or reformatted (then call refreshRowImage). A copy of
// picture taken while the table is in use shares its pixels, so take picture.copy() to keep a
// snapshot.
struct RowImage {
    QImage picture;
    int w = 0;
    int h = 0;
    Rect r;
    std::vector<uchar *> rows;

    BgrPixel *row(int y) const { return reinterpret_cast<BgrPixel *>(rows[static_cast<size_t>(y)]); }
};

void initRowImage(RowImage &s);
void clearRowImage(RowImage &s);
void attachRowImage(RowImage &s, QImage picture);
void refreshRowImage(RowImage &s);
void allocRowImage(RowImage &s, int w, int h, int bits);
// False, with nothing done, when the held bitmap already is w x h. Otherwise drops it and, when w and
// h are positive, allocates a new one. w and h are set in every case. Returns whether a bitmap is held.
bool resizeRowImage(RowImage &s, int w, int h, int bits);

// A picture of the format with its pixel memory not yet initialised; none when memory runs out.
// Large pictures get blocks of huge pages that are reused on the thread (see PixelBlocks.h).
QImage newImage(int w, int h, QImage::Format format);

// bits 8 (grey bytes), 16, 24 or 32 select the pixel format; other values give 24 bits.
QImage createBitmap(int w, int h, int bits);
// One row of w ARGB32 pixels drawn on white into 24-bit pixels; bgr may be the row itself (the
// pixels are read before they are overwritten).
void compositeRowOnWhite(const QRgb *argb, uchar *bgr, int w);
// A new 24-bit bitmap with the picture drawn at (0, 0): transparent parts show white.
QImage copyBitmap24(const QImage &picture);
int bitsPerPixel(const QImage &picture);
