/*
 * Creates bitmaps in a few fixed formats, within a size limit, and keeps a table of row pointers
 * for direct pixel access. CreateBitmap goes through NewImage, which refuses oversized pictures
 * with a null image, and AttachBmpScan builds the row table over the result. The pointers lead
 * into the record's own image, so whatever replaces or detaches that image must be followed by a
 * refresh.
 */
#include "imaging/BmpScan.h"

#include "imaging/PixelBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

QImage::Format FormatOfBits(int bits)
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
QImage CompositeOnWhite(const QImage &source)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage out = CreateBitmap(argb.width(), argb.height(), 24);
    if (out.isNull() || argb.isNull())
        return {};
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *px = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x, px += 3) {
            const int a = qAlpha(in[x]);
            // The 127 is half of 255 and rounds the division to nearest. For c = 100 and a = 128
            // the sum is 12800 + 32385 + 127 = 45312, which gives 177.
            const int white = 255 * (255 - a) + 127;
            px[0] = static_cast<uchar>((qBlue(in[x]) * a + white) / 255);
            px[1] = static_cast<uchar>((qGreen(in[x]) * a + white) / 255);
            px[2] = static_cast<uchar>((qRed(in[x]) * a + white) / 255);
        }
    }
    return out;
}

} // namespace

// bytesPerPixel must be above 0. With a limit of 100 bytes and 4 per pixel, 25 pixels fit, so a
// width of 5 allows a height of up to 5.
bool PictureFitsLimit(qint64 w, qint64 h, int bytesPerPixel, qint64 limitBytes)
{
    if (w <= 0 || h <= 0)
        return false;
    // Divisions instead of a product so that hostile sizes cannot overflow.
    return w <= limitBytes / bytesPerPixel && h <= limitBytes / bytesPerPixel / w;
}

QImage NewImage(int w, int h, QImage::Format format)
{
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    if (!PictureFitsLimit(w, h, std::max(bits / 8, 1)))
        return {};
    // QImage wants every line to start on a 32-bit boundary.
    const qsizetype bytesPerLine = (qsizetype(w) * bits + 31) / 32 * 4;
    if (bytesPerLine * h < kLargeBlockBytes)
        return QImage(w, h, format);
    return NewImageOnLargeBlock(w, h, bytesPerLine, format);
}

void InitBmpScan(TBmpScan &s)
{
    s.scan.clear();
    s.w = 0;
    s.h = 0;
    s.r = {};
}

void ClearBmpScan(TBmpScan &s)
{
    InitBmpScan(s);
    s.bmp = QImage();
}

void AttachBmpScan(TBmpScan &s, QImage bmp)
{
    InitBmpScan(s);
    s.bmp = std::move(bmp);
    if (s.bmp.isNull())
        return;
    s.w = s.bmp.width();
    s.h = s.bmp.height();
    s.r = {0, 0, s.w, s.h};
    uchar *bits = s.bmp.bits(); // detaches, so the rows belong to this record alone
    s.scan.resize(static_cast<size_t>(s.h));
    for (int y = 0; y < s.h; ++y)
        s.scan[static_cast<size_t>(y)] = bits + static_cast<qsizetype>(y) * s.bmp.bytesPerLine();
}

// Moving the image out and back adds no second reference, so the row table is rebuilt without
// copying pixels unless someone else shares them.
void RefreshBmpScan(TBmpScan &s)
{
    AttachBmpScan(s, std::move(s.bmp));
}

void AllocBmpScan(TBmpScan &s, int w, int h, int bits)
{
    AttachBmpScan(s, CreateBitmap(w, h, bits));
}

// Returns true only when a new bitmap was made: false means either that the size already matched
// or that there is no bitmap.
bool ResizeBmpScan(TBmpScan &s, int w, int h, int bits)
{
    if (!s.bmp.isNull() && s.bmp.width() == w && s.bmp.height() == h)
        return false;
    ClearBmpScan(s);
    if (w > 0 && h > 0)
        AllocBmpScan(s, w, h, bits);
    // The requested size is recorded even without a bitmap, so w and h alone do not tell whether
    // there are rows to access.
    s.w = w;
    s.h = h;
    return !s.bmp.isNull();
}

QImage CreateBitmap(int w, int h, int bits)
{
    QImage bmp = NewImage(w, h, FormatOfBits(bits));
    // All bytes 0xFF means white in each of the formats used here.
    if (!bmp.isNull())
        std::memset(bmp.bits(), 0xFF, static_cast<size_t>(bmp.sizeInBytes()));
    return bmp;
}

QImage CopyBitmap24(const QImage &bmp)
{
    // Checked at 4 bytes per pixel because compositing goes through a 32-bit copy.
    if (bmp.isNull() || !PictureFitsLimit(bmp.width(), bmp.height(), 4))
        return {};
    if (bmp.format() == QImage::Format_BGR888)
        return bmp.copy();
    if (bmp.hasAlphaChannel())
        return CompositeOnWhite(bmp);
    return bmp.convertToFormat(QImage::Format_BGR888);
}

int BitsPerPixel(const QImage &bmp)
{
    return bmp.depth();
}
