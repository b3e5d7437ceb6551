#pragma once
// Shadowed text: one or more lines drawn with a soft drop shadow. The shadow is prepared once as a
// blurred 8-bit mask (Prep) and can then be drawn anywhere (Draw), blended into what the target holds.
//
// Thread contract: an instance belongs to one thread at a time; drawing uses QPainter on QImage
// only, so it works headless and on worker threads.

#include "base/Color.h"
#include "imaging/BmpScan.h"
#include "imaging/Rect.h"

#include <QFont>
#include <QPoint>
#include <QStringList>

// A font with its colour, as the design's font objects carry one.
struct TextFont {
    QFont font;
    TColor color = clBlack;
};

class TKageString {
public:
    TBmpScan kageScan; // the shadow mask: 255 = no shadow, lower = more shadow
    QPoint distP;      // shadow offset, from KageAngle and Distance when drawing
    TRect rCanvas;     // the target area the last Draw covered
    TextFont mojiFont;
    quint8 mojiAlpha = 100; // text opacity in percent
    QStringList TextLS;
    qint32 TextAngle = 0; // reserved
    TColor KageColor = clBlack; // low three bytes taken as they are
    quint8 KageAlpha = 70;      // shadow strength in percent
    qint32 KageAngle = 45;      // degrees; 45 = down and to the right
    qint32 Distance = 4;
    quint8 Spread = 2; // blur sigma of the shadow
    quint16 DrawFlag = 0; // 0 left, 1 centred, 2 right aligned
    qint32 SpaceH = 0;    // extra space between lines
    bool KageON = true;
    bool Pending = true; // no character in any line
    TRect rMoji;     // where the text sat inside the last Draw's working bitmap
    TRect rKageBody; // where the unshifted text block sits inside the mask
    QPoint drawPos;  // kept for the caller
    bool EdgeFlag = false;
    TColor EdgeColor = clBlack;
    qint32 ScrollHt = 0;
    qint32 ScrollWd = 0;
    quint8 ScrollType = 0;

    // One line; the prepared mask stays until the next Prep.
    void SetText(const QString &text);
    // A copy of the lines; releases the mask.
    void AssignText(const QStringList &lines);
    void Align(int value);
    bool IsReady() const { return !kageScan.bmp.isNull(); }
    bool IsPending() const { return Pending; }
    void FreeKageScan() { ClearBmpScan(kageScan); }
    // The text block's rectangle, starting at (0, 0).
    TRect GetMojiRect() const;
    void Prep();
    // Shadow and text with the text's top-left corner at targetPos. Only the working area is touched.
    void Draw(QImage &target, QPoint targetPos, bool normalDraw = true);

private:
    void UpdatePending();
    int MeasuredRawHeight() const;
    void DrawTextLines(QImage &bitmap, TColor colour, const TRect &rect) const;
};

// The shadow offset for an angle in degrees and a distance: (round(cos t d), -round(sin t d)) with
// t = (360 - angle) degrees.
QPoint ShadowOffset(int angle, int distance);
// Where a watermark's text goes for a text block of textSize on a bitmap of bitmapSize: a box 8 wider
// and 6 higher than the text placed at corner 0 bottom right, 1 bottom centre, 2 bottom left,
// 3 top right, 4 top centre, other top left; the text sits 4 in and 3 down inside the box.
QPoint WatermarkTextPos(QSize bitmapSize, QSize textSize, int corner);
// Draws the watermark text with a soft shadow into a corner of the bitmap.
void DrawWatermark(QImage &bitmap, const QString &text, const TextFont &font, TColor shadowColour, int corner);
