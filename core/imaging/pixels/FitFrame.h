#pragma once
// Letterboxing: the whole upright picture scaled to fit inside a frame of the gallery size, centred,
// on the design's background colour or on a blurred, darkened copy of the picture that covers the
// frame. The fitted picture itself is made by the ordinary crop-and-resample step (the whole picture
// as the crop, fittedSize as the target); FitFrame only chooses that size and composes the frame.
//
// A plain value; compose works on its own buffers and is safe on worker threads.

#include <QImage>
#include <QSize>
#include <QtGui/qrgb.h>

// How a gallery picture fills its frame: cut to the frame's proportions (Crop), or whole and
// letterboxed on a plain colour (Colour) or on a blurred copy of itself (Blur).
enum class FitMode { Crop, Color, Blur };

class FitFrame {
public:
    FitFrame(QSize frame, FitMode mode, QRgb color) : m_frame(frame), m_mode(mode), m_color(color) {}

    // The picture scaled, up or down, to the largest size of its proportions inside the frame; each
    // side at least 1.
    static QSize fittedSize(QSize picture, QSize frame);

    // The fitted picture centred on the backdrop: a 24-bit bitmap of the frame's size. The fitted
    // picture should have fittedSize; a larger one is clipped. None for a null picture.
    QImage compose(const QImage &fitted) const;

private:
    QImage blurredBackdrop(const QImage &fitted) const;

    QSize m_frame;
    FitMode m_mode;
    QRgb m_color;
};
