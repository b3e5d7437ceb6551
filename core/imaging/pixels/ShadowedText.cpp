#include "imaging/pixels/ShadowedText.h"

#include "base/Rounding.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Effects.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMeasureBox = 2000;

Qt::Alignment horizontalAlignment(int drawFlag)
{
    switch (drawFlag) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QColor toQColor(Color c)
{
    const Rgb rgb = splitColor(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Bounding size of the lines as drawn in the font on a 24-bit bitmap.
QSize measureLines(const QFont &font, const QStringList &lines)
{
    const QImage scratch(10, 10, QImage::Format_BGR888);
    const QFontMetrics metrics(font, &scratch);
    return metrics
        .boundingRect(QRect(0, 0, kMeasureBox, kMeasureBox), Qt::AlignLeft | Qt::AlignTop,
                      lines.join(QLatin1Char('\n')))
        .size();
}

QStringList withUnderscores(QStringList lines)
{
    for (QString &line : lines)
        line += QLatin1Char('_');
    return lines;
}

} // namespace

void ShadowedText::updatePending()
{
    pending = std::all_of(lines.cbegin(), lines.cend(), [](const QString &s) { return s.isEmpty(); });
}

void ShadowedText::setText(const QString &text)
{
    lines = QStringList{text};
    updatePending();
}

void ShadowedText::setLines(const QStringList &text)
{
    lines = text;
    releaseShadowMask();
    updatePending();
}

void ShadowedText::align(int value)
{
    alignment = static_cast<quint16>(value == 1 || value == 2 ? value : 0);
}

// The measured height without the line spacing and edge additions.
int ShadowedText::measuredRawHeight() const
{
    return measureLines(font.font, pending ? QStringList{QStringLiteral(" ")} : lines).height();
}

Rect ShadowedText::textBlockRect() const
{
    const QStringList shown = pending ? QStringList{QStringLiteral(" ")} : lines;
    QSize size = measureLines(font.font, shown);
    // Italic glyphs lean out of the measured box; half of a trailing "_" gives them room.
    if (font.font.italic())
        size.setWidth((size.width() + measureLines(font.font, withUnderscores(shown)).width()) / 2);
    int w = size.width();
    int h = size.height() + (shown.size() > 1 ? int(shown.size() - 1) * lineSpacing : 0);
    if (edgeEnabled) {
        w += 2;
        h += 2;
    }
    return {0, 0, w, h};
}

void ShadowedText::drawTextLines(QImage &bitmap, Color colour, const Rect &rect) const
{
    if (lines.isEmpty())
        return;
    const int lineHeight = static_cast<int>(roundDiv(measuredRawHeight(), lines.size()));
    const int width = rectWidth(textBlockRect());
    const int flags = int(horizontalAlignment(alignment) | Qt::AlignTop | Qt::TextDontClip);
    QPainter p(&bitmap);
    p.setFont(font.font);
    QRect box(rect.left, rect.top, width, lineHeight + 10);
    for (const QString &line : lines) {
        if (edgeEnabled) {
            p.setPen(toQColor(edgeColor));
            for (const QPoint shift : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
                p.drawText(box.translated(shift), flags, line);
        }
        p.setPen(toQColor(colour));
        p.drawText(box, flags, line);
        box.translate(0, lineHeight + lineSpacing);
    }
}

void ShadowedText::prepare()
{
    if (pending)
        return;
    releaseShadowMask();
    const Rect text = textBlockRect();
    const int b = std::max(std::abs(shadowDistance), 3 * int(shadowSpread));
    QImage work = createBitmap(rectWidth(text) + 2 * b, rectHeight(text) + 2 * b, 24);
    QImage mask = createBitmap(work.width(), work.height(), 8);
    if (work.isNull() || mask.isNull())
        return;
    shadowBodyRect = offsetRect(text, b, b);
    drawTextLines(work, scaleColor(kBlack, shadowOpacity), shadowBodyRect);
    gaussianBlur(work, shadowSpread);
    for (int y = 0; y < work.height(); ++y) {
        const uchar *px = work.constScanLine(y);
        uchar *m = mask.scanLine(y);
        for (int x = 0; x < work.width(); ++x)
            m[x] = px[x * 3];
    }
    attachRowImage(shadowMask, mask);
}

void ShadowedText::draw(QImage &target, QPoint targetPos, bool /*normalDraw*/)
{
    if (pending)
        return;
    if (!isReady())
        prepare();
    if (!isReady())
        return;
    shadowShift = shadowOffset(shadowAngle, shadowDistance);
    canvasRect = offsetRect({0, 0, shadowMask.w, shadowMask.h}, targetPos.x() + shadowShift.x() - shadowBodyRect.left,
                            targetPos.y() + shadowShift.y() - shadowBodyRect.top);
    QImage work = target.copy(toQRect(canvasRect)).convertToFormat(QImage::Format_BGR888);
    if (work.isNull())
        return;
    if (shadowEnabled && textOpacity > 0) {
        const Rgb s = splitColor(scaleColor(shadowColor, shadowOpacity));
        const int shade[3] = {s.b, s.g, s.r};
        for (int y = 0; y < shadowMask.h; ++y) {
            const uchar *m = shadowMask.rows[static_cast<size_t>(y)];
            uchar *px = work.scanLine(y);
            for (int x = 0; x < shadowMask.w; ++x) {
                if (m[x] == 255)
                    continue;
                for (int ch = 0; ch < 3; ++ch)
                    px[x * 3 + ch] = static_cast<uchar>(((255 - m[x]) * shade[ch] + px[x * 3 + ch] * m[x]) / 256);
            }
        }
    }
    textRect = offsetRect(shadowBodyRect, -shadowShift.x(), -shadowShift.y());
    if (textOpacity >= 100) {
        drawTextLines(work, font.color, textRect);
    } else {
        QImage glyphs = createBitmap(rectWidth(textRect), rectHeight(textRect), 24);
        if (glyphs.isNull())
            return;
        glyphs.fill(Qt::black);
        const int level = std::min(255, int(roundDiv(qint64(textOpacity) * 255, 100)));
        drawTextLines(glyphs, makeColor(level, level, level), {0, 0, glyphs.width(), glyphs.height()});
        const Rgb f = splitColor(font.color);
        const int fc[3] = {f.b, f.g, f.r};
        for (int y = 0; y < glyphs.height(); ++y) {
            const int wy = y + textRect.top;
            if (wy < 0 || wy >= work.height())
                continue;
            const uchar *g = glyphs.constScanLine(y);
            uchar *px = work.scanLine(wy);
            for (int x = 0; x < glyphs.width(); ++x) {
                const int wx = x + textRect.left;
                const int w = g[x * 3];
                if (w == 0 || wx < 0 || wx >= work.width())
                    continue;
                for (int ch = 0; ch < 3; ++ch)
                    px[wx * 3 + ch] = static_cast<uchar>((fc[ch] * w + px[wx * 3 + ch] * (255 - w)) / 256);
            }
        }
    }
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(canvasRect.left, canvasRect.top, work);
}

QPoint shadowOffset(int angle, int distance)
{
    const double theta = (360 - angle) * M_PI / 180;
    return QPoint(roundHalfEven(std::cos(theta) * distance), -roundHalfEven(std::sin(theta) * distance));
}

QPoint watermarkTextPos(QSize bitmapSize, QSize textSize, int corner)
{
    const int boxW = textSize.width() + 8;
    const int boxH = textSize.height() + 6;
    const int right = bitmapSize.width() - boxW;
    const int bottom = bitmapSize.height() - boxH;
    QPoint box;
    switch (corner) {
    case 0:
        box = {right, bottom};
        break;
    case 1:
        box = {right / 2, bottom};
        break;
    case 2:
        box = {0, bottom};
        break;
    case 3:
        box = {right, 0};
        break;
    case 4:
        box = {right / 2, 0};
        break;
    default:
        break;
    }
    return box + QPoint(4, 3);
}

void drawWatermark(QImage &bitmap, const QString &text, const TextFont &font, Color shadowColour, int corner)
{
    ShadowedText shadowed;
    shadowed.font = font;
    shadowed.textOpacity = 85;
    shadowed.shadowDistance = 2;
    shadowed.shadowColor = shadowColour;
    shadowed.shadowOpacity = 40;
    shadowed.shadowSpread = 1;
    shadowed.setText(text);
    shadowed.prepare();
    const Rect block = shadowed.textBlockRect();
    shadowed.draw(bitmap, watermarkTextPos(bitmap.size(), QSize(rectWidth(block), rectHeight(block)), corner));
}
