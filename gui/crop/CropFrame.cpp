/*
 * Paints the crop editor's picture in layers on images of one size. setBase() prepares the plain
 * and the tinted picture and has to run before compose(), which reads both together with the
 * place, tint and scale stored there. compose() rebuilds the frame from them by row copies, so
 * nothing of the previous crop remains, then adds the handles and the outline. The reference it
 * returns is to the one frame image, which the next call overwrites.
 */
#include "crop/CropFrame.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int handleFill = 4;
constexpr int handleOutline = 2;

Rect wholeImage(const QImage &image)
{
    return {0, 0, image.width(), image.height()};
}

// Copies the rows of r from source into target; both are 32-bit images of one size.
void copyRect(QImage &target, const QImage &source, const Rect &r)
{
    // Four bytes to a pixel. r is not clipped here, so callers pass a part that lies within both
    // images.
    const size_t bytes = size_t(rectWidth(r)) * 4;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(target.scanLine(y) + size_t(r.left) * 4, source.constScanLine(y) + size_t(r.left) * 4, bytes);
}

} // namespace

void CropFrame::tintRect(QImage &image, const Rect &r, const Tint &tint)
{
    // At most 255, so the weights add up to 256 and the result fits a byte: white on white gives
    // 255 * 256 / 256 = 255.
    const int a = tint.strength & 0xFF;
    // One table per channel spares the arithmetic per pixel. With strength 100 and colour 51, an
    // old value of 200 becomes (200 * 156 + 51 * 100) / 256 = 141.
    std::array<std::array<uchar, 256>, 3> table{};
    const int color[3] = {tint.color.red(), tint.color.green(), tint.color.blue()};
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v)
            table[c][v] = uchar((v * (256 - a) + color[c] * a) / 256);
    }
    for (int y = r.top; y < r.bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = r.left; x < r.right; ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(table[0][qRed(p)], table[1][qGreen(p)], table[2][qBlue(p)]);
        }
    }
}

int CropFrame::pixels(int length) const
{
    return std::max(1, qRound(length * m_scale));
}

void CropFrame::setBase(QSize size, qreal scale, const QColor &background, const QImage &fitted, const Rect &imageRect,
                        const Tint &tint, const QString &message)
{
    m_tint = tint;
    m_scale = scale;
    m_base = QImage(size, QImage::Format_RGB32);
    m_base.fill(background);
    m_imageRect = fitted.isNull() ? Rect() : imageRect;
    {
        QPainter p(&m_base);
        if (!fitted.isNull()) {
            // A picture smaller than its place (one shown at 1 : 1 on a screen at 200 %) is stretched.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(toQRect(imageRect), fitted);
        } else if (!message.isEmpty()) {
            p.scale(scale, scale);
            const QRectF area(QPointF(), QSizeF(size) / scale);
            p.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, message);
        }
    }
    m_tinted = m_base.copy();
    Rect tinted;
    // With the tint outside, just the picture's place is tinted and the background around it stays
    // plain; otherwise the whole twin is, as compose() then takes only the crop from it.
    if (intersectRects(tint.outside ? m_imageRect : wholeImage(m_base), wholeImage(m_base), tinted))
        tintRect(m_tinted, tinted, tint);
    m_frame = m_base.copy();
}

const QImage &CropFrame::compose(const Rect &screen, const Rect &crop, bool dotted)
{
    Rect c;
    // c becomes the crop clipped to the base. The steps below address pixels through c without
    // further checks.
    if (!crop.isProper() || isRectEmpty(m_imageRect) || !intersectRects(screen, wholeImage(m_base), c)) {
        copyRect(m_frame, m_base, wholeImage(m_base));
        return m_frame;
    }
    if (m_tint.outside) {
        copyRect(m_frame, m_tinted, wholeImage(m_base));
        Rect kept;
        if (intersectRects(screen, m_imageRect, kept))
            copyRect(m_frame, m_base, kept);
    } else {
        copyRect(m_frame, m_base, wholeImage(m_base));
        copyRect(m_frame, m_tinted, c);
    }
    // The handles come first, so that the inverted line still shows where it crosses their black
    // and white.
    drawHandles(c);
    invertOutline(c, dotted);
    return m_frame;
}

void CropFrame::drawHandles(const Rect &c)
{
    // right and bottom lie one past the last pixel, hence the - 1 below: a crop from 100 to 300
    // has its middle at 200 and its right handle at 299.
    const int cx = (c.left + c.right) / 2;
    const int cy = (c.top + c.bottom) / 2;
    const QPoint centres[] = {
        {cx, c.top}, {cx, c.bottom - 1}, {c.left, cy}, {c.right - 1, cy}, {c.right - 1, c.bottom - 1}};
    QPainter p(&m_frame);
    const int fill = pixels(handleFill);
    // At a scale of 1.5, fill is 6 and half is 3 + 3 = 6: a black square of 12 with a white one of
    // 6 in it.
    const int half = fill / 2 + pixels(handleOutline);
    for (const QPoint &at : centres) {
        p.fillRect(QRect(at - QPoint(half, half), QSize(2 * half, 2 * half)), Qt::black);
        p.fillRect(QRect(at - QPoint(fill / 2, fill / 2), QSize(fill, fill)), Qt::white);
    }
}

void CropFrame::invertOutline(const Rect &c, bool dotted)
{
    const int width = pixels(1);
    // Stops before a ring would turn inside out: a crop 3 pixels wide gets rings 0 and 1 at most,
    // the second one pixel wide.
    for (int ring = 0; ring < width && rectWidth(c) > 2 * ring && rectHeight(c) > 2 * ring; ++ring)
        invertRing(inflateRect(c, -ring, -ring), dotted ? width : 0);
}

void CropFrame::invertRing(const Rect &c, int dash)
{
    // Every pixel of the ring once (corners included); with dashes, every other run of dash pixels.
    const auto invert = [&](int x, int y, int index) {
        if (dash > 0 && (index / dash) % 2 != 0)
            return;
        QRgb &px = reinterpret_cast<QRgb *>(m_frame.scanLine(y))[x];
        // Inverting twice restores the old colour, so a pixel visited twice would lose its mark.
        px ^= 0x00FFFFFFu;
    };
    // index runs on clockwise round the corners, which keeps the dashes even. A ring of 4 by 3
    // counts 4 + 2 + 3 + 1 = 10 pixels.
    int index = 0;
    for (int x = c.left; x < c.right; ++x)
        invert(x, c.top, index++);
    for (int y = c.top + 1; y < c.bottom; ++y)
        invert(c.right - 1, y, index++);
    if (c.bottom - 1 > c.top) {
        for (int x = c.right - 2; x >= c.left; --x)
            invert(x, c.bottom - 1, index++);
    }
    if (c.right - 1 > c.left) {
        for (int y = c.bottom - 2; y > c.top; --y)
            invert(c.left, y, index++);
    }
}
