/*
 * Draws a gallery button from one row of a style table. drawButton paints the plate, then an
 * optional dark, shifted copy of the glyph as its shadow, then the glyph itself. Shapes are
 * defined pointing left only; the right-pointing button is the finished picture mirrored.
 */
#include "ButtonStyles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Plate { None, Circle, Rounded, Square };
enum class Glyph { Chevron, Triangle, Arrow };

// The stroke is the pen width of the chevron and arrow. Triangles are filled without a pen, so
// their rows carry 0.
struct ButtonStyle {
    int width, height;
    Plate plate;
    QColor plateColor;
    QColor glyphColor;
    Glyph glyph;
    qreal stroke;
    bool shadow;
};

// 00 is the standard: a white chevron on a dark translucent disc. The templates ask for white,
// green and round arrows among the others.
const ButtonStyle styles[buttonStyleCount] = {
    {44, 44, Plate::Circle, QColor(0, 0, 0, 110), Qt::white, Glyph::Chevron, 3.2, false},
    {36, 56, Plate::None, Qt::transparent, Qt::white, Glyph::Chevron, 4.0, true},
    {44, 44, Plate::Circle, QColor(46, 160, 67, 230), Qt::white, Glyph::Chevron, 3.2, false},
    {40, 40, Plate::Rounded, QColor(20, 20, 20, 170), Qt::white, Glyph::Triangle, 0, false},
    {40, 40, Plate::Rounded, QColor(255, 255, 255, 215), QColor(40, 40, 40), Glyph::Chevron, 3.0, true},
    {44, 44, Plate::Circle, QColor(255, 255, 255, 230), QColor(30, 30, 30), Glyph::Arrow, 2.8, true},
    {40, 40, Plate::Square, QColor(46, 160, 67, 220), Qt::white, Glyph::Triangle, 0, false},
    {44, 44, Plate::Circle, QColor(24, 119, 242, 220), Qt::white, Glyph::Arrow, 2.8, false},
    {44, 44, Plate::Circle, QColor(230, 120, 20, 225), Qt::white, Glyph::Chevron, 3.2, false},
    {30, 60, Plate::Rounded, QColor(0, 0, 0, 90), Qt::white, Glyph::Chevron, 2.2, false},
    {44, 44, Plate::Circle, QColor(200, 40, 60, 220), Qt::white, Glyph::Chevron, 3.2, false},
    {36, 56, Plate::None, Qt::transparent, QColor(46, 160, 67), Glyph::Triangle, 0, true},
    {44, 44, Plate::Circle, Qt::transparent, Qt::white, Glyph::Chevron, 2.4, true},
};

// Builds the left-pointing outline inside the box, with y growing downwards. The tip is the point
// with the smaller x.
QPainterPath glyphPath(Glyph glyph, QRectF box)
{
    const QPointF c = box.center();
    const qreal h = box.height() / 2;
    const qreal w = box.width() / 2;
    QPainterPath path;
    switch (glyph) {
    case Glyph::Chevron:
        path.moveTo(c.x() + w * 0.45, c.y() - h);
        path.lineTo(c.x() - w * 0.45, c.y());
        path.lineTo(c.x() + w * 0.45, c.y() + h);
        break;
    case Glyph::Triangle:
        path.moveTo(c.x() + w * 0.55, c.y() - h);
        path.lineTo(c.x() - w * 0.65, c.y());
        path.lineTo(c.x() + w * 0.55, c.y() + h);
        // Closed because the triangle is filled; the chevron stays open, as it is only stroked.
        path.closeSubpath();
        break;
    case Glyph::Arrow:
        path.moveTo(c.x() + w, c.y());
        path.lineTo(c.x() - w, c.y());
        // A second moveTo starts the head as a separate line, so it is not joined to the end of
        // the shaft.
        path.moveTo(c.x() - w * 0.1, c.y() - h * 0.85);
        path.lineTo(c.x() - w, c.y());
        path.lineTo(c.x() - w * 0.1, c.y() + h * 0.85);
        break;
    }
    return path;
}

void drawPlate(QPainter &p, const ButtonStyle &s, QRectF area)
{
    if (s.plate == Plate::None)
        return;
    // A fully transparent plate would be invisible, so it gets a 2 pixel outline in the glyph's
    // colour. The last row of the table uses this for a ring.
    p.setPen(s.plateColor.alpha() == 0 ? QPen(s.glyphColor, 2) : Qt::NoPen);
    p.setBrush(s.plateColor);
    switch (s.plate) {
    case Plate::Circle:
        p.drawEllipse(area);
        break;
    case Plate::Rounded:
        p.drawRoundedRect(area, 6, 6);
        break;
    // Only Square arrives here, since None has returned above.
    default:
        p.drawRect(area);
        break;
    }
}

void drawGlyph(QPainter &p, const ButtonStyle &s, QRectF box, QPointF shift, QColor color)
{
    // The shift moves the whole box, so the shadow has exactly the glyph's shape.
    const QPainterPath path = glyphPath(s.glyph, box.translated(shift));
    if (s.glyph == Glyph::Triangle) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    } else {
        p.setPen(QPen(color, s.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(path);
}

} // namespace

QImage drawButton(int style, bool next)
{
    // The style indexes the table directly and must be from 0 to buttonStyleCount - 1.
    const ButtonStyle &s = styles[style];
    QImage image(s.width, s.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the plate does not cover the corners.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel margin keeps the outline, half of which lies outside the area, and its smoothed
    // edge within the picture.
    const QRectF area = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    drawPlate(p, s, area);
    // The shorter side sets the glyph's size, so tall buttons do not stretch it. For 44 x 44 the
    // area is 40 x 40 and the box 16.8 wide and 20.16 high, centred on the area.
    const qreal side = std::min(area.width(), area.height()) * 0.42;
    const QRectF box(area.center().x() - side / 2, area.center().y() - side * 0.6, side, side * 1.2);
    if (s.shadow)
        drawGlyph(p, s, box, QPointF(1, 1.5), QColor(0, 0, 0, 120));
    drawGlyph(p, s, box, QPointF(0, 0), s.glyphColor);
    // Painting has to be finished before the image is copied or mirrored.
    p.end();
    // The shadow is mirrored too: it falls to the right on "prev" and to the left on "next".
    return next ? image.mirrored(true, false) : image;
}
