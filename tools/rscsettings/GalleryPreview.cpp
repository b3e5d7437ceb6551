/*
 * Paints a small picture of the gallery from its settings, using drawn shapes instead of real
 * photos. One function computes all rectangles and the scale from the requested width, and both
 * the height query and the drawing use it, so the two agree. Drawing then goes from back to front:
 * frame, picture, controller, buttons. Picture, strip and thumbnails follow the scale, while
 * number boxes, dots and margins have fixed pixel sizes so that they stay readable in a small
 * preview.
 */
#include "GalleryPreview.h"

#include "ButtonStyles.h"
#include "ColorValue.h"
#include "DesignTemplates.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

// Marks the current item: the first thumbnail, number or dot.
const QColor accent(46, 160, 67);
// Space the coloured frame takes on each side.
constexpr qreal framePadding = 3;

struct GalleryGeometry {
    QRectF outer;   // the whole block, frame included
    QRectF picture; // the slide picture
    QRectF strip;   // the thumbnail strip; empty unless the controller is thumbnails
    qreal scale;    // preview pixels per gallery pixel
};

// The width is given and the height follows from it. For a 720 x 270 gallery with a coloured
// frame, drawn 366 wide, the padding of 3 leaves a picture width of 360, so the scale is 0.5, the
// picture is 135 high and the block is 141 high plus any strip.
GalleryGeometry layout(const GallerySettings &s, QPointF origin, qreal width)
{
    GalleryGeometry g;
    const qreal pad = s.frameType == FrameType::Colored ? framePadding : 0;
    const qreal pictureWidth = width - 2 * pad;
    // The lower bound of 1 avoids a division by zero when the image width is 0.
    g.scale = pictureWidth / qMax(1, s.imageWidth);
    g.picture = QRectF(origin.x() + pad, origin.y() + pad, pictureWidth, s.imageHeight * g.scale);
    const qreal stripHeight = s.controllerType == ControllerType::Thumbnails ? s.thumbAreaHeight() * g.scale : 0;
    // The strip joins the picture's lower edge inside the frame. Other controllers give it height
    // 0, so the block ends at the picture.
    g.strip = QRectF(g.picture.left(), g.picture.bottom(), pictureWidth, stripHeight);
    g.outer = QRectF(origin, QSizeF(width, g.picture.height() + stripHeight + 2 * pad));
    return g;
}

// A small photo stand-in: sky, sun and two hills; variant shifts the colours so neighbouring
// thumbnails differ.
void drawLandscape(QPainter &p, QRectF r, int variant)
{
    static const QColor skies[][2] = {{QColor(44, 96, 164), QColor(126, 176, 224)},
                                      {QColor(200, 104, 70), QColor(240, 184, 128)},
                                      {QColor(52, 84, 140), QColor(140, 170, 210)}};
    // The variant must not be negative, as it selects the row. Variant 0 is also the large
    // picture, so the first thumbnail, marked as current, shows the same scene.
    const auto &sky = skies[variant % 3];
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, sky[0]);
    gradient.setColorAt(1, sky[1]);
    p.fillRect(r, gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 160));
    // Both radii come from the height, which keeps the sun round in a wide picture.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.3), r.height() * 0.12,
                  r.height() * 0.12);
    // The peak is the control point of the curve, which pulls the line towards it without being
    // reached. The first hill has its control point at 0.25 of the height, but halfway along the
    // curve it is only at 0.5.
    const auto hill = [&](qreal startY, qreal peakX, qreal peakY, QColor color) {
        QPainterPath path;
        path.moveTo(r.left(), r.top() + r.height() * startY);
        path.quadTo(r.left() + r.width() * peakX, r.top() + r.height() * peakY, r.right(), r.top() + r.height() * 0.8);
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        p.setBrush(color);
        p.drawPath(path);
    };
    hill(0.7, 0.35, 0.25, QColor(92, 140, 112));
    // The nearer, darker hill comes second so that it covers the foot of the first.
    hill(0.95, 0.6, 0.55, QColor(58, 108, 78));
}

// Must run before the picture is drawn, since it fills the whole block. Of the shadow, only the 2
// pixels that stick out at the right and bottom stay visible beside the picture and strip.
void drawFrame(QPainter &p, const GallerySettings &s, QRectF outer)
{
    if (s.frameType == FrameType::Shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(outer.translated(2, 2));
    } else if (s.frameType == FrameType::Colored) {
        const QColor frame = QColorOfHex(s.galleryFrameColorHex);
        p.setPen(QPen(frame.darker(125), 1));
        p.setBrush(frame);
        // A 1 pixel pen is centred on its path, so the half pixel inset keeps the outline inside
        // the block.
        p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void drawThumbnailStrip(QPainter &p, const GallerySettings &s, const GalleryGeometry &g)
{
    QLinearGradient background(g.strip.topLeft(), g.strip.bottomLeft());
    background.setColorAt(0, QColorOf(s.startColor));
    background.setColorAt(1, QColorOf(s.endColor));
    p.fillRect(g.strip, background);
    const qreal border = qMax<qreal>(1, s.thumbBorderWidth * g.scale);
    const QSizeF thumb(s.thumbWidth * g.scale, s.thumbHeight * g.scale);
    // Borders lie outside the thumbnails, so the gap holds two of them plus 2 free pixels. With a
    // border of 1 the gap is 4.
    const qreal gap = 2 + 2 * border;
    const QColor borderColor = QColorOfHex(s.thumbBorderColorHex);
    QRectF box(QPointF(g.strip.left() + gap, g.strip.center().y() - thumb.height() / 2), thumb);
    // Stops at the first thumbnail whose border would cross the right edge, so none is cut off.
    // The gap is at least 4, so the box moves on even if the thumbnail width is 0.
    for (int i = 0; box.right() + border <= g.strip.right(); ++i, box.translate(thumb.width() + gap, 0)) {
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? accent : borderColor.darker(110));
        // Fills the enlarged box first; the landscape then covers the middle and leaves the border
        // showing.
        p.drawRect(box.adjusted(-border, -border, border, border));
        drawLandscape(p, box, i);
    }
}

// The digits 1 to 5 as 3 x 5 pixel glyphs, row by row.
const char *const digitGlyphs[] = {"010110010010111", "111001111100111", "111001111001111", "101101111001001",
                                   "111100111001111"};

// The index counts from 0, so index 0 draws the digit 1. Bit 4 falls in column 4 % 3 = 1 and row 4
// / 3 = 1.
void drawDigit(QPainter &p, int index, QPointF topLeft, QColor color)
{
    for (int bit = 0; bit < 15; ++bit) {
        if (digitGlyphs[index][bit] == '1')
            p.fillRect(QRectF(topLeft.x() + bit % 3, topLeft.y() + bit / 3, 1, 1), color);
    }
}

// Five number boxes or dots where the controller alignment places them.
void drawNumbersOrDots(QPainter &p, const GallerySettings &s, QRectF picture)
{
    const bool numbers = s.controllerType == ControllerType::Numbers;
    const QSizeF cell = numbers ? QSizeF(9, 11) : QSizeF(6, 6);
    const qreal gap = 3, inset = 4;
    // Five cells and the four gaps between them: 57 pixels for numbers, 42 for dots.
    const qreal rowWidth = 5 * cell.width() + 4 * gap;
    const ControllerAlignment alignment = s.controllerAlignment;
    const qreal left = isCentred(alignment)  ? picture.center().x() - rowWidth / 2
                       : isAtLeft(alignment) ? picture.left() + inset
                                             : picture.right() - inset - rowWidth;
    const qreal top = isAtBottom(alignment) ? picture.bottom() - inset - cell.height() : picture.top() + inset;
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    for (int i = 0; i < 5; ++i) {
        const QRectF box(QPointF(left + i * (cell.width() + gap), top), cell);
        p.setBrush(i == 0 ? accent : QColor(255, 255, 255, 220));
        if (numbers) {
            p.drawRoundedRect(box, 2, 2);
            // An offset of 3 centres the 3 x 5 glyph in the 9 x 11 box.
            drawDigit(p, i, box.topLeft() + QPointF(3, 3), i == 0 ? Qt::white : QColor(40, 40, 40));
        } else {
            p.drawEllipse(box);
        }
    }
}

// The button style number, read from the picture name as the settings dialog reads it.
int arrowStyleOf(const GallerySettings &s)
{
    bool isNumber = false;
    // "05-prev.png" gives 5. A name that does not start with a usable number, or a number outside
    // the known styles, falls back to style 0.
    const int style = s.prevArrowFile.left(2).toInt(&isNumber);
    return isNumber && style >= 0 && style < buttonStyleCount ? style : 0;
}

void drawButtons(QPainter &p, const GallerySettings &s, QRectF picture)
{
    // Buttons take 36 percent of the picture height, 49 pixels for a height of 135, but never less
    // than 10.
    const int height = qMax(10, qRound(picture.height() * 0.36));
    for (bool next : {false, true}) {
        const QImage button = drawButton(arrowStyleOf(s), next).scaledToHeight(height, Qt::SmoothTransformation);
        const qreal x = next ? picture.right() - 3 - button.width() : picture.left() + 3;
        p.drawImage(QPointF(x, picture.center().y() - button.height() / 2.0), button);
    }
}

} // namespace

// The origin has no effect on the height, so a default point will do.
qreal galleryPreviewHeight(const GallerySettings &settings, qreal width)
{
    return layout(settings, QPointF(), width).outer.height();
}

// The painter's pen and brush are left changed, so a caller that draws afterwards has to set its
// own.
void drawGalleryPreview(QPainter &p, const GallerySettings &s, QPointF origin, qreal width)
{
    const GalleryGeometry g = layout(s, origin, width);
    drawFrame(p, s, g.outer);
    drawLandscape(p, g.picture, 0);
    if (s.controllerType == ControllerType::Thumbnails)
        drawThumbnailStrip(p, s, g);
    else if (liesOverPicture(s.controllerType))
        drawNumbersOrDots(p, s, g.picture);
    if (s.showButton)
        drawButtons(p, s, g.picture);
}
