#pragma once
// Shadowed text: one or more lines drawn with a soft drop shadow. The shadow is prepared once as a
// blurred 8-bit mask (Prep) and can then be drawn anywhere (Draw), blended into what the target holds.
//
// Thread contract: an instance belongs to one thread at a time; drawing uses QPainter on QImage
// only, so it works headless and on worker threads.

#include "base/Color.h"
#include "base/Rect.h"
#include "imaging/pixels/RowImage.h"

#include <QFont>
#include <QPoint>
#include <QStringList>

// A font with the colour its text is drawn in.
struct TextFont {
    QFont font;
    Color color = kBlack;
};

class ShadowedText {
public:
    RowImage shadowMask; // the shadow mask: 255 = no shadow, lower = more shadow
    QPoint shadowShift;  // shadow offset, from shadowAngle and Distance when drawing
    Rect canvasRect;     // the target area the last Draw covered
    TextFont font;
    quint8 textOpacity = 100; // text opacity in percent
    QStringList lines;
    qint32 textAngle = 0;       // reserved
    Color shadowColor = kBlack; // low three bytes taken as they are
    quint8 shadowOpacity = 70;  // shadow strength in percent
    qint32 shadowAngle = 45;    // degrees; 45 = down and to the right
    qint32 shadowDistance = 4;
    quint8 shadowSpread = 2; // blur sigma of the shadow
    quint16 alignment = 0;   // 0 left, 1 centred, 2 right aligned
    qint32 lineSpacing = 0;  // extra space between lines
    bool shadowEnabled = true;
    bool pending = true; // no character in any line
    Rect textRect;       // where the text sat inside the last Draw's working bitmap
    Rect shadowBodyRect; // where the unshifted text block sits inside the mask
    QPoint drawPosition; // kept for the caller
    bool edgeEnabled = false;
    Color edgeColor = kBlack;
    qint32 scrollHeight = 0;
    qint32 scrollWidth = 0;
    quint8 scrollType = 0;

    // One line; the prepared mask stays until the next Prep.
    void setText(const QString &text);
    // A copy of the lines; releases the mask.
    void setLines(const QStringList &lines);
    void align(int value);
    bool isReady() const { return !shadowMask.bmp.isNull(); }
    bool isPending() const { return pending; }
    void releaseShadowMask() { clearRowImage(shadowMask); }
    // The text block's rectangle, starting at (0, 0).
    Rect textBlockRect() const;
    void prepare();
    // Shadow and text with the text's top-left corner at targetPos. Only the working area is touched.
    void draw(QImage &target, QPoint targetPos, bool normalDraw = true);

private:
    void updatePending();
    int measuredRawHeight() const;
    void drawTextLines(QImage &bitmap, Color colour, const Rect &rect) const;
};

// The shadow offset for an angle in degrees and a distance: (round(cos t d), -round(sin t d)) with
// t = (360 - angle) degrees.
QPoint shadowOffset(int angle, int distance);
// Where a watermark's text goes for a text block of textSize on a bitmap of bitmapSize: a box 8 wider
// and 6 higher than the text placed at corner 0 bottom right, 1 bottom centre, 2 bottom left,
// 3 top right, 4 top centre, other top left; the text sits 4 in and 3 down inside the box.
QPoint watermarkTextPos(QSize bitmapSize, QSize textSize, int corner);
// Draws the watermark text with a soft shadow into a corner of the bitmap.
void drawWatermark(QImage &bitmap, const QString &text, const TextFont &font, Color shadowColour, int corner);
