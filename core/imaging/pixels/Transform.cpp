/*
 * Produces turned, mirrored, cut and stretched bitmaps by copying whole pixels into a newly
 * created image. For orientations a code becomes an origin and two byte steps, and one tiled loop,
 * instantiated per pixel size, follows them. Rotation by angle only picks one of those codes. The
 * cut and the stretch first bring the source to 24-bit BGR, so they can count on three-byte
 * pixels.
 */
#include "imaging/pixels/Transform.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int tile = 64;

// Where output pixel (x, y) reads: origin + x * stepX + y * stepY, in bytes of the source.
struct SourceWalk {
    // Byte offset of the source pixel that lands at output (0, 0). The steps are signed because
    // mirrored walks run backwards through the buffer.
    qsizetype origin;
    qsizetype stepX;
    qsizetype stepY;
};

// For a 3 x 2 source with 3-byte pixels and 12-byte lines, code 6 gives origin 12 and steps -12
// and 3. Output (0, 0) then reads offset 12, source pixel (0, 1), and output (1, 0) reads offset
// 0, source pixel (0, 0).
SourceWalk walkForCode(int code, int w, int h, qsizetype pixel, qsizetype line)
{
    const qsizetype right = (w - 1) * pixel;
    const qsizetype bottom = (h - 1) * line;
    switch (code) {
    case 2:
        return {right, -pixel, line};
    case 3:
        return {bottom + right, -pixel, -line};
    case 4:
        return {bottom, pixel, -line};
    case 5:
        return {bottom + right, -line, -pixel};
    case 6:
        return {bottom, -line, pixel};
    case 7:
        return {0, line, pixel};
    case 8:
        return {right, line, -pixel};
    default:
        return {0, pixel, line};
    }
}

// Copies in square tiles so that the column-wise reads of the quarter turns stay in cache.
template <int bytes> void movePixels(const QImage &source, QImage &out, const SourceWalk &walk)
{
    const uchar *base = source.constBits();
    const int ow = out.width();
    const int oh = out.height();
    for (int ty = 0; ty < oh; ty += tile) {
        const int yEnd = std::min(oh, ty + tile);
        for (int tx = 0; tx < ow; tx += tile) {
            const int xEnd = std::min(ow, tx + tile);
            for (int y = ty; y < yEnd; ++y) {
                uchar *o = out.scanLine(y) + qsizetype(tx) * bytes;
                const uchar *s = base + walk.origin + y * walk.stepY + tx * walk.stepX;
                for (int x = tx; x < xEnd; ++x, o += bytes, s += walk.stepX)
                    std::memcpy(o, s, bytes);
            }
        }
    }
}

} // namespace

QImage transformBitmap(const QImage &source, int code)
{
    if (source.isNull())
        return {};
    const bool swap = code >= 5 && code <= 8;
    const int ow = swap ? source.height() : source.width();
    const int oh = swap ? source.width() : source.height();
    const int depth = source.depth();
    QImage out = newImage(ow, oh, source.format());
    if (out.isNull())
        return {};
    // Indexed pixels are moved as bare indices, so they keep their colours only with the source's
    // table.
    out.setColorTable(source.colorTable());
    // A depth below 8 gives a pixel size of 0 here, but the switch then takes its default branch
    // and never uses the walk.
    const SourceWalk walk = walkForCode(code, source.width(), source.height(), depth / 8, source.bytesPerLine());
    switch (depth) {
    case 8:
        movePixels<1>(source, out, walk);
        break;
    case 16:
        movePixels<2>(source, out, walk);
        break;
    case 24:
        movePixels<3>(source, out, walk);
        break;
    case 32:
        movePixels<4>(source, out, walk);
        break;
    default:
        std::memset(out.bits(), 0xFF, static_cast<size_t>(out.sizeInBytes()));
        break;
    }
    return out;
}

QImage rotateBitmap(const QImage &source, int angle)
{
    // Adding 7200, twenty full turns, keeps the remainder from going negative for angles down to
    // -7200: -90 becomes 7110, which leaves 270.
    switch ((angle + 7200) % 360) {
    case 90:
        return transformBitmap(source, 6);
    case 180:
        return transformBitmap(source, 3);
    case 270:
        return transformBitmap(source, 8);
    default:
        return transformBitmap(source, 1);
    }
}

QImage copyBitmapRect(const QImage &source, const Rect &rect)
{
    if (source.isNull() || isRectEmpty(rect))
        return {};
    const QImage src = source.format() == QImage::Format_BGR888 ? source : copyBitmap24(source);
    QImage out = createBitmap(rectWidth(rect), rectHeight(rect), 24);
    Rect inside;
    if (out.isNull() || src.isNull() || !intersectRects(rect, {0, 0, src.width(), src.height()}, inside))
        return out;
    const size_t bytes = static_cast<size_t>(rectWidth(inside)) * 3;
    // The overlap is in source coordinates, so the rectangle's corner is subtracted to find the
    // output position. With a left edge of -5, source column 0 lands in output column 5.
    for (int y = inside.top; y < inside.bottom; ++y)
        std::memcpy(out.scanLine(y - rect.top) + qsizetype(inside.left - rect.left) * 3,
                    src.constScanLine(y) + qsizetype(inside.left) * 3, bytes);
    return out;
}

QImage stretchBitmap(const QImage &source, int w, int h)
{
    const QImage src = source.format() == QImage::Format_BGR888 ? source : copyBitmap24(source);
    QImage out = createBitmap(w, h, 24);
    if (out.isNull() || src.isNull())
        return {};
    const qint64 sw = src.width();
    const qint64 sh = src.height();
    // Column lookups are worked out once and reused for each row. Halving a width of 4 to 2 picks
    // columns 1 and 3; doubling 2 to 4 picks 0, 0, 1, 1. The result stays below the source width
    // because 2x + 1 is less than 2w.
    std::vector<int> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        columns[static_cast<size_t>(x)] = static_cast<int>((2 * x + 1) * sw / (2 * qint64(w)));
    for (int y = 0; y < h; ++y) {
        const uchar *in = src.constScanLine(static_cast<int>((2 * y + 1) * sh / (2 * qint64(h))));
        uchar *o = out.scanLine(y);
        for (int x = 0; x < w; ++x, o += 3)
            std::memcpy(o, in + qsizetype(columns[static_cast<size_t>(x)]) * 3, 3);
    }
    return out;
}
