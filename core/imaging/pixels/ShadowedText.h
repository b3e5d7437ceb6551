#pragma once
// Shadowed text: one or more lines drawn with a soft drop shadow, blended into what the target
// holds. The shadow is the text drawn into an 8-bit mask and blurred, then laid under the text at
// the shadow's offset.
//
// Pure functions on a style value; drawing uses QPainter on QImage only, so it works headless and
// on worker threads.

#include "base/Color.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

// A font with the colour its text is drawn in.
struct TextFont {
    QFont font;
    Color color = blackRgb;
};

// How shadowed text looks.
struct ShadowedTextStyle {
    TextFont font;
    int textOpacity = 100; // percent
    bool shadow = true;
    Color shadowColor = blackRgb; // low three bytes taken as they are
    int shadowOpacity = 70;       // shadow strength in percent
    int shadowAngle = 45;         // degrees; 45 = down and to the right
    int shadowDistance = 4;
    int shadowSpread = 2;                    // blur sigma of the shadow
    Qt::Alignment alignment = Qt::AlignLeft; // horizontal, of the lines in the block
    int lineSpacing = 0;                     // extra space between lines
    bool outline = false;                    // a one-pixel outline around the glyphs
    Color outlineColor = blackRgb;
};

// The size of the text block the lines take in the style; lines without a character take the size
// of one blank.
QSize shadowedTextSize(const QStringList &lines, const ShadowedTextStyle &style);
// Draws the shadow and the lines with the text block's top-left corner at textPos and returns the
// area of target it wrote (it may reach beyond target's edges); nothing for lines without a
// character. Only that area is touched.
QRect drawShadowedText(QImage &target, QPoint textPos, const QStringList &lines, const ShadowedTextStyle &style);

// The shadow offset for an angle in degrees and a distance: (round(cos t d), -round(sin t d)) with
// t = (360 - angle) degrees.
QPoint shadowOffset(int angle, int distance);
// Where a watermark's text goes for a text block of textSize on a bitmap of bitmapSize: a box 8 wider
// and 6 higher than the text placed at corner 0 bottom right, 1 bottom centre, 2 bottom left,
// 3 top right, 4 top centre, other top left; the text sits 4 in and 3 down inside the box.
QPoint watermarkTextPos(QSize bitmapSize, QSize textSize, int corner);
// Draws the watermark text with a soft shadow into a corner of the bitmap.
void drawWatermark(QImage &bitmap, const QString &text, const TextFont &font, Color shadowColor, int corner);
