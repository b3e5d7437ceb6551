#pragma once
// The pictures the crop editor shows, composed on QImages: a base (the background with the picture
// fitted into its place, and a tinted twin of it, made once per picture and size) and from these one
// frame per change of the crop: the tint outside (or inside) the crop, five handles, the one-pixel
// frame drawn by inverting what is beneath it (dotted while the crop is being edited) and the crop's
// position and size as text.
//
// The tint is exact: each channel becomes (old * (256 - strength) + colour * strength) div 256.
// A plain value on the thread that uses it; Qt Gui only.

#include "base/Rect.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class CropFrame {
public:
    struct Tint {
        bool outside = false; // tint what is cut away instead of what is kept
        int strength = 100;   // 0..255
        QColor color = QColor(0x33, 0x33, 0x33);
    };

    // A new base of the given size: the background, and the fitted picture at imageRect (none when it
    // is null, with the message centred instead).
    void setBase(QSize size, const QColor &background, const QImage &fitted, const Rect &imageRect, const Tint &tint,
                 const QString &message = {});
    // The frame for the crop shown at screen; text, when a font is given, gives crop's numbers (in
    // picture pixels). An improper crop gives the base alone.
    const QImage &compose(const Rect &screen, const Rect &crop, bool dotted, const QFont *textFont);
    const QImage &frame() const { return m_frame; }

    // "(%4d,%4d)-(w:%4d,h:%4d)" of left, top, width and height.
    static QString cropText(const Rect &crop);
    // Tints the part of the picture inside r, which must lie within it (32-bit pixels).
    static void tintRect(QImage &image, const Rect &r, const Tint &tint);

private:
    void drawHandles(const Rect &c);
    void invertOutline(const Rect &c, bool dotted);

    QImage m_base;
    QImage m_tinted;
    QImage m_frame;
    Rect m_imageRect;
    Tint m_tint;
};
