/*
 * Draws lines of text with a blurred shadow into a picture, and places watermarks by the same
 * route. drawShadowedText first renders the text into a padded mask and blurs it, then copies the
 * part of the target under that canvas, blends shadow and text into the copy in this order, and
 * writes it back at the end, so a failure on the way leaves the target as it was. shadowedTextSize
 * is the common measure: the mask, the glyph picture and the line boxes take their extent from it,
 * so a change there shifts them all.
 */
#include "imaging/pixels/ShadowedText.h"

#include "base/Rounding.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Effects.h"
#include "imaging/pixels/RowImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int measureBox = 2000;

QColor toQColor(Color c)
{
    const Rgb rgb = splitColor(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Bounding size of the lines as drawn in the font on a 24-bit bitmap.
QSize measureLines(const QFont &font, const QStringList &lines)
{
    // Metrics taken against an image use the resolution of a QImage, not that of the screen.
    const QImage scratch(10, 10, QImage::Format_BGR888);
    const QFontMetrics metrics(font, &scratch);
    // No wrap flag is passed, so lines break only at the joined newlines.
    return metrics
        .boundingRect(QRect(0, 0, measureBox, measureBox), Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')))
        .size();
}

QStringList withUnderscores(QStringList lines)
{
    for (QString &line : lines)
        line += QLatin1Char('_');
    return lines;
}

bool hasNoCharacter(const QStringList &lines)
{
    // An empty list also gives true, so drawShadowedText returns before drawTextLines would divide
    // by the number of lines.
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString &s) { return s.isEmpty(); });
}

// The lines (at least one) from top to bottom, with their top-left corner at topLeft, in colour.
void drawTextLines(QImage &bitmap, QPoint topLeft, const QStringList &lines, const ShadowedTextStyle &style,
                   Color color)
{
    const int lineHeight = static_cast<int>(roundDiv(measureLines(style.font.font, lines).height(), lines.size()));
    // Each line gets the width of the whole block, so that a centred or right-aligned short line
    // lines up with the longest one.
    const int width = shadowedTextSize(lines, style).width();
    const int flags = int((style.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip);
    QPainter p(&bitmap);
    p.setFont(style.font.font);
    QRect box(topLeft, QSize(width, lineHeight + 10));
    for (const QString &line : lines) {
        if (style.outline) {
            // The four copies shifted by one pixel must come before the fill, which then covers
            // all but their rim.
            p.setPen(toQColor(style.outlineColor));
            for (const QPoint shift : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
                p.drawText(box.translated(shift), flags, line);
        }
        p.setPen(toQColor(color));
        p.drawText(box, flags, line);
        box.translate(0, lineHeight + style.lineSpacing);
    }
}

// The margin around the text block that the shadow's offset and blur need.
int shadowMargin(const ShadowedTextStyle &style)
{
    // Because the margin is at least the shadow's distance, the unshifted text also stays inside
    // the canvas in drawShadowedText. Distance 2 and spread 1 give max(2, 3) = 3.
    return std::max(std::abs(style.shadowDistance), 3 * style.shadowSpread);
}

// The blurred shadow of the lines as an 8-bit mask (255 = no shadow, lower = more), with the
// unshifted text block shadowMargin() in from its top-left corner; null when out of memory.
QImage shadowMask(const QStringList &lines, const ShadowedTextStyle &style)
{
    const QSize text = shadowedTextSize(lines, style);
    const int margin = shadowMargin(style);
    QImage work = createBitmap(text.width() + 2 * margin, text.height() + 2 * margin, 24);
    QImage mask = createBitmap(work.width(), work.height(), 8);
    if (work.isNull() || mask.isNull())
        return {};
    drawTextLines(work, QPoint(margin, margin), lines, style, scaleColor(blackRgb, style.shadowOpacity));
    gaussianBlur(work, style.shadowSpread);
    for (int y = 0; y < work.height(); ++y) {
        const uchar *px = work.constScanLine(y);
        uchar *m = mask.scanLine(y);
        for (int x = 0; x < work.width(); ++x)
            m[x] = px[x * 3];
    }
    return mask;
}

// Blends the shadow colour into the 24-bit work picture where the mask holds shadow.
void layShadow(QImage &work, const QImage &mask, const ShadowedTextStyle &style)
{
    const Rgb s = splitColor(scaleColor(style.shadowColor, style.shadowOpacity));
    // Blue first, to match the byte order of Format_BGR888.
    const int shade[3] = {s.b, s.g, s.r};
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *m = mask.constScanLine(y);
        uchar *px = work.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            // The skip matters for the result too: dividing by 256 would turn an untouched 200
            // into 200 * 255 / 256 = 199.
            if (m[x] == 255)
                continue;
            // The weights add up to 255, so the sum stays within a byte: mask 155 with shade 0
            // over 200 gives 200 * 155 / 256 = 121.
            for (int ch = 0; ch < 3; ++ch)
                px[x * 3 + ch] = static_cast<uchar>(((255 - m[x]) * shade[ch] + px[x * 3 + ch] * m[x]) / 256);
        }
    }
}

// Draws the lines at the style's text opacity below 100 %: their glyphs as a coverage picture, then
// the text colour blended into work by it. False when out of memory.
bool blendTextLines(QImage &work, QPoint topLeft, const QStringList &lines, const ShadowedTextStyle &style)
{
    const QSize block = shadowedTextSize(lines, style);
    QImage glyphs = createBitmap(block.width(), block.height(), 24);
    if (glyphs.isNull())
        return false;
    // createBitmap starts white, which would count as full coverage everywhere.
    glyphs.fill(Qt::black);
    // The brightest glyph value carries the opacity: 40 % gives 40 * 255 / 100 = 102, and
    // antialiased edges fall below it.
    const int level = std::min(255, int(roundDiv(qint64(style.textOpacity) * 255, 100)));
    drawTextLines(glyphs, QPoint(0, 0), lines, style, makeColor(level, level, level));
    const Rgb f = splitColor(style.font.color);
    const int fc[3] = {f.b, f.g, f.r};
    for (int y = 0; y < glyphs.height(); ++y) {
        const int wy = y + topLeft.y();
        if (wy < 0 || wy >= work.height())
            continue;
        const uchar *g = glyphs.constScanLine(y);
        uchar *px = work.scanLine(wy);
        for (int x = 0; x < glyphs.width(); ++x) {
            const int wx = x + topLeft.x();
            const int w = g[x * 3];
            // Pixels without coverage are left out for the same reason as in layShadow, as the
            // division by 256 would darken them.
            if (w == 0 || wx < 0 || wx >= work.width())
                continue;
            for (int ch = 0; ch < 3; ++ch)
                px[wx * 3 + ch] = static_cast<uchar>((fc[ch] * w + px[wx * 3 + ch] * (255 - w)) / 256);
        }
    }
    return true;
}

} // namespace

QSize shadowedTextSize(const QStringList &lines, const ShadowedTextStyle &style)
{
    // Text without characters is measured as one space, so it still has the height of a line.
    const QStringList shown = hasNoCharacter(lines) ? QStringList{QStringLiteral(" ")} : lines;
    QSize size = measureLines(style.font.font, shown);
    // Italic glyphs lean out of the measured box; half of a trailing "_" gives them room.
    if (style.font.font.italic())
        size.setWidth((size.width() + measureLines(style.font.font, withUnderscores(shown)).width()) / 2);
    if (shown.size() > 1)
        size.rheight() += int(shown.size() - 1) * style.lineSpacing;
    if (style.outline)
        size += QSize(2, 2);
    return size;
}

QRect drawShadowedText(QImage &target, QPoint textPos, const QStringList &lines, const ShadowedTextStyle &style)
{
    if (hasNoCharacter(lines))
        return {};
    // Needed even when style.shadow is off, because its size sets the canvas.
    const QImage mask = shadowMask(lines, style);
    if (mask.isNull())
        return {};
    const QPoint shift = shadowOffset(style.shadowAngle, style.shadowDistance);
    const QPoint margin(shadowMargin(style), shadowMargin(style));
    const QRect canvas(textPos + shift - margin, mask.size());
    // Where the canvas reaches past the target, copy() fills in zero pixels; drawImage clips those
    // parts away again at the end.
    QImage work = target.copy(canvas).convertToFormat(QImage::Format_BGR888);
    if (work.isNull())
        return {};
    if (style.shadow && style.textOpacity > 0)
        layShadow(work, mask, style);
    // Undoes the canvas offset, so the text lands on textPos whatever the shadow does: textPos
    // (10, 10), shift (2, 0) and margin 3 put the canvas at (9, 7) and the text at (1, 3) within
    // it.
    const QPoint textAt = margin - shift;
    if (style.textOpacity >= 100)
        drawTextLines(work, textAt, lines, style, style.font.color);
    else if (!blendTextLines(work, textAt, lines, style))
        return {};
    QPainter p(&target);
    // work already contains the target's own pixels, so it replaces them instead of being blended
    // over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(canvas.topLeft(), work);
    // The rectangle is not clipped to the target and includes the shadow's margin.
    return canvas;
}

QPoint shadowOffset(int angle, int distance)
{
    // With y pointing down, angles run clockwise from the right: angle 0 at distance 10 gives (10,
    // 0), and angle 90 gives (0, 10), straight down.
    const double theta = (360 - angle) * M_PI / 180;
    return QPoint(roundHalfEven(std::cos(theta) * distance), -roundHalfEven(std::sin(theta) * distance));
}

QPoint watermarkTextPos(QSize bitmapSize, QSize textSize, int corner)
{
    // The box pads the text by 4 pixels left and right and 3 above and below. A 50 x 20 text on a
    // 200 x 100 picture has a 58 x 26 box, so corner 0 puts the box at (142, 74) and the text at
    // (146, 77).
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
    // box starts at (0, 0), so any other corner value means the top left.
    default:
        break;
    }
    return box + QPoint(4, 3);
}

void drawWatermark(QImage &bitmap, const QString &text, const TextFont &font, Color shadowColor, int corner)
{
    ShadowedTextStyle style;
    style.font = font;
    style.textOpacity = 85;
    style.shadowDistance = 2;
    style.shadowColor = shadowColor;
    style.shadowOpacity = 40;
    style.shadowSpread = 1;
    const QStringList lines{text};
    // Measuring and drawing must share one style, or the inset from the picture's edge would be
    // off. An opacity of 85 sends the text through blendTextLines.
    drawShadowedText(bitmap, watermarkTextPos(bitmap.size(), shadowedTextSize(lines, style), corner), lines, style);
}
