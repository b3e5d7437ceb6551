#pragma once
// The automatic crop chosen around what draws the eye instead of the centre: each pixel of a small
// copy of the picture is scored by its edges (local contrast), its colour saturation and whether it
// has a skin tone, and the crop of the largest size with the target's proportions slides along the
// picture's free direction to the place that holds the most of that score. A picture without a
// clear subject (flat, or evenly busy) keeps the centred crop.
//
// Plain functions on their own buffers: safe on worker threads. cropOfFile throws ZelError for a
// file that exists but cannot be read or decoded.

#include "base/Rect.h"

#include <QImage>
#include <QSize>
#include <QString>

// How the automatic crop of a picture without a stored crop is placed.
enum class CropMode { Centre, Attention };

class AttentionCrop {
public:
    // Saliency is measured on a copy at most this many pixels on its longer side.
    static constexpr int analysisSide = 256;

    // The crop of the largest size of proportion aspectWidth : aspectHeight inside a picture of
    // fullSize, placed by the saliency of sample, a reduced copy of that picture (any size of about
    // the same proportions). Always a valid crop of fullSize; the centred one when fullSize or the
    // proportion is empty.
    static Rect cropOf(const QImage &sample, QSize fullSize, int aspectWidth, int aspectHeight);
    // cropOf for a picture file turned upright with its EXIF orientation and userAngle, analysed on a
    // reduced load. An empty Rect for a missing file.
    static Rect cropOfFile(const QString &fileName, int userAngle, int aspectWidth, int aspectHeight);
};
