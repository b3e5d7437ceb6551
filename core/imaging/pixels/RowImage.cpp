/*
 * Creates and converts bitmaps and builds the row tables that give direct access to their pixels.
 * createBitmap goes through newImage, which refuses oversized pictures first and then chooses by
 * byte count between a plain QImage and a reusable large block. Row tables are built in
 * attachRowImage alone, which resets the record before it points one entry at each line. Failure
 * travels as a null QImage, so callers test the picture before they touch its pixels.
 */
#include "imaging/pixels/RowImage.h"

#include "imaging/pixels/PixelBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

QImage::Format formatOfBits(int bits)
{
    switch (bits) {
    case 8:
        return QImage::Format_Grayscale8;
    case 16:
        return QImage::Format_RGB16;
    case 32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_BGR888;
    }
}

// Straight alpha over white, per channel: (c * a + 255 * (255 - a)) / 255, rounded.
QImage compositeOnWhite(const QImage &source)
{
    // The conversion also turns premultiplied pixels into straight alpha, which the formula in
    // compositeRowOnWhite expects.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage out = createBitmap(argb.width(), argb.height(), 24);
    if (out.isNull() || argb.isNull())
        return {};
    for (int y = 0; y < argb.height(); ++y)
        compositeRowOnWhite(reinterpret_cast<const QRgb *>(argb.constScanLine(y)), out.scanLine(y), argb.width());
    return out;
}

} // namespace

void compositeRowOnWhite(const QRgb *argb, uchar *bgr, int w)
{
    for (int x = 0; x < w; ++x, bgr += 3) {
        const QRgb pixel = argb[x];
        const int a = qAlpha(pixel);
        // Adding 127 makes the truncating division round to nearest: blue 0 at alpha 128 gives (0
        // + 32385 + 127) / 255 = 127, and alpha 255 returns the colour unchanged.
        const int white = 255 * (255 - a) + 127;
        bgr[0] = static_cast<uchar>((qBlue(pixel) * a + white) / 255);
        bgr[1] = static_cast<uchar>((qGreen(pixel) * a + white) / 255);
        bgr[2] = static_cast<uchar>((qRed(pixel) * a + white) / 255);
    }
}

bool pictureFitsLimit(qint64 w, qint64 h, int bytesPerPixel, qint64 limitBytes)
{
    if (w <= 0 || h <= 0)
        return false;
    // Divisions instead of a product so that hostile sizes cannot overflow.
    return w <= limitBytes / bytesPerPixel && h <= limitBytes / bytesPerPixel / w;
}

QImage newImage(int w, int h, QImage::Format format)
{
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    // A format below 8 bits per pixel would give 0 bytes here, and pictureFitsLimit divides by
    // this value.
    if (!pictureFitsLimit(w, h, std::max(bits / 8, 1)))
        return {};
    // QImage wants every line to start on a 32-bit boundary.
    const qsizetype bytesPerLine = (qsizetype(w) * bits + 31) / 32 * 4;
    // Five 24-bit pixels are 120 bits, so their line takes (120 + 31) / 32 * 4 = 16 bytes.
    if (bytesPerLine * h < largeBlockBytes)
        return QImage(w, h, format);
    return newImageOnLargeBlock(w, h, bytesPerLine, format);
}

void initRowImage(RowImage &s)
{
    s.rows.clear();
    s.w = 0;
    s.h = 0;
    s.r = {};
}

void clearRowImage(RowImage &s)
{
    initRowImage(s);
    s.picture = QImage();
}

void attachRowImage(RowImage &s, QImage picture)
{
    initRowImage(s);
    s.picture = std::move(picture);
    if (s.picture.isNull())
        return;
    s.w = s.picture.width();
    s.h = s.picture.height();
    s.r = {0, 0, s.w, s.h};
    uchar *bits = s.picture.bits(); // detaches, so the rows belong to this record alone
    s.rows.resize(static_cast<size_t>(s.h));
    for (int y = 0; y < s.h; ++y)
        s.rows[static_cast<size_t>(y)] = bits + static_cast<qsizetype>(y) * s.picture.bytesPerLine();
}

void refreshRowImage(RowImage &s)
{
    // attachRowImage resets only the table and sizes before it stores the picture again; moving it
    // avoids a second reference that would make bits() copy the pixels.
    attachRowImage(s, std::move(s.picture));
}

void allocRowImage(RowImage &s, int w, int h, int bits)
{
    attachRowImage(s, createBitmap(w, h, bits));
}

bool resizeRowImage(RowImage &s, int w, int h, int bits)
{
    if (!s.picture.isNull() && s.picture.width() == w && s.picture.height() == h)
        return false;
    clearRowImage(s);
    if (w > 0 && h > 0)
        allocRowImage(s, w, h, bits);
    // The requested size is written even when no bitmap could be made, so w and h alone do not
    // prove that rows exist.
    s.w = w;
    s.h = h;
    return !s.picture.isNull();
}

QImage createBitmap(int w, int h, int bits)
{
    QImage picture = newImage(w, h, formatOfBits(bits));
    // Bytes of 0xFF are white in each format formatOfBits can return.
    if (!picture.isNull())
        std::memset(picture.bits(), 0xFF, static_cast<size_t>(picture.sizeInBytes()));
    return picture;
}

QImage copyBitmap24(const QImage &picture)
{
    // The limit is checked at 4 bytes per pixel because compositeOnWhite makes an ARGB32 copy on
    // the way to the 24-bit result.
    if (picture.isNull() || !pictureFitsLimit(picture.width(), picture.height(), 4))
        return {};
    if (picture.format() == QImage::Format_BGR888)
        return picture.copy();
    if (picture.hasAlphaChannel())
        return compositeOnWhite(picture);
    return picture.convertToFormat(QImage::Format_BGR888);
}

int bitsPerPixel(const QImage &picture)
{
    return picture.depth();
}
