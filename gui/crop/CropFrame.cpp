#include "crop/CropFrame.h"

#include <QPainter>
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
    const size_t bytes = size_t(rectWidth(r)) * 4;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(target.scanLine(y) + size_t(r.left) * 4, source.constScanLine(y) + size_t(r.left) * 4, bytes);
}

} // namespace

void CropFrame::tintRect(QImage &image, const Rect &r, const Tint &tint)
{
    const int a = tint.strength & 0xFF;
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

QString CropFrame::cropText(const Rect &crop)
{
    return QString::asprintf("(%4d,%4d)-(w:%4d,h:%4d)", crop.left, crop.top, rectWidth(crop), rectHeight(crop));
}

void CropFrame::setBase(QSize size, const QColor &background, const QImage &fitted, const Rect &imageRect,
                        const Tint &tint, const QString &message)
{
    m_tint = tint;
    m_base = QImage(size, QImage::Format_RGB32);
    m_base.fill(background);
    m_imageRect = fitted.isNull() ? Rect() : imageRect;
    {
        QPainter p(&m_base);
        if (!fitted.isNull())
            p.drawImage(QPoint(imageRect.left, imageRect.top), fitted);
        else if (!message.isEmpty())
            p.drawText(m_base.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, message);
    }
    m_tinted = m_base.copy();
    Rect tinted;
    if (intersectRects(tint.outside ? m_imageRect : wholeImage(m_base), wholeImage(m_base), tinted))
        tintRect(m_tinted, tinted, tint);
    m_frame = m_base.copy();
}

const QImage &CropFrame::compose(const Rect &screen, const Rect &crop, bool dotted, const QFont *textFont)
{
    Rect c;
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
    drawHandles(c);
    invertOutline(c, dotted);
    if (textFont) {
        QPainter p(&m_frame);
        p.setFont(*textFont);
        const QString text = cropText(crop);
        const QRect box = toQRect(screen);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
        p.setPen(Qt::white);
        p.drawText(box.translated(-1, -1), Qt::AlignCenter, text);
    }
    return m_frame;
}

void CropFrame::drawHandles(const Rect &c)
{
    const int cx = (c.left + c.right) / 2;
    const int cy = (c.top + c.bottom) / 2;
    const QPoint centres[] = {
        {cx, c.top}, {cx, c.bottom - 1}, {c.left, cy}, {c.right - 1, cy}, {c.right - 1, c.bottom - 1}};
    QPainter p(&m_frame);
    const int half = handleFill / 2 + handleOutline;
    for (const QPoint &at : centres) {
        p.fillRect(QRect(at - QPoint(half, half), QSize(2 * half, 2 * half)), Qt::black);
        p.fillRect(QRect(at - QPoint(handleFill / 2, handleFill / 2), QSize(handleFill, handleFill)), Qt::white);
    }
}

void CropFrame::invertOutline(const Rect &c, bool dotted)
{
    // Every pixel of the outline once (corners included), every other one when dotted.
    const auto invert = [&](int x, int y, int index) {
        if (dotted && index % 2 != 0)
            return;
        QRgb &px = reinterpret_cast<QRgb *>(m_frame.scanLine(y))[x];
        px ^= 0x00FFFFFFu;
    };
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
