#pragma once
// The pictures the crop editor shows, composed on QImages: a base (the background with the picture
// fitted into its place, and a tinted twin of it, made once per picture and size) and from these one
// frame per change of the crop: the tint outside (or inside) the crop, five handles and the frame
// drawn by inverting what is beneath it (dotted while the crop is being edited).
//
// Frames are in the screen's device pixels: at a scale of 2 (a screen at 200 %) the handles are
// 16 pixels square and the frame line 2 pixels wide, so that they look as at 100 % but sharp.
// The tint is exact: each channel becomes (old * (256 - strength) + colour * strength) div 256.
// A plain value on the thread that uses it; Qt Gui only.

#include "base/Rect.h"

#include <QColor>
#include <QImage>
#include <QString>

class CropFrame {
public:
    struct Tint {
        bool outside = false; // tint what is cut away instead of what is kept
        int strength = 100;   // 0..255
        QColor color = QColor(0x33, 0x33, 0x33);
    };

    // A new base of the given size in device pixels, scale of them to a device-independent pixel:
    // the background, and the fitted picture filling imageRect (none when it is null, with the
    // message centred instead).
    void setBase(QSize size, qreal scale, const QColor &background, const QImage &fitted, const Rect &imageRect,
                 const Tint &tint, const QString &message = {});
    // The frame for the crop shown at screen (device pixels); crop is the same in picture pixels. An
    // improper crop gives the base alone.
    const QImage &compose(const Rect &screen, const Rect &crop, bool dotted);
    const QImage &frame() const { return m_frame; }
    qreal scale() const { return m_scale; }

    // Tints the part of the picture inside r, which must lie within it (32-bit pixels).
    static void tintRect(QImage &image, const Rect &r, const Tint &tint);

private:
    void drawHandles(const Rect &c);
    // The frame, one device-independent pixel wide: rings of one device pixel inwards from c.
    void invertOutline(const Rect &c, bool dotted);
    // dash 0: solid.
    void invertRing(const Rect &c, int dash);
    // Device pixels for a length in device-independent ones, at least 1.
    int pixels(int length) const;

    QImage m_base;
    QImage m_tinted;
    QImage m_frame;
    Rect m_imageRect;
    Tint m_tint;
    qreal m_scale = 1;
};
