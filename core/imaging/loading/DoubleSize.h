#pragma once
// Pictures also written at twice the gallery size, for screens of high pixel density: the copy of
// img1.jpg is img1@2x.jpg, with the same crop, resampled from the source. A source that does not hold
// the pixels for twice the size gets no copy rather than an enlarged one.
//
// Plain functions; safe on worker threads. uprightPictureSize throws ZelError for a file that cannot
// be read or has no picture header.

#include "base/Rect.h"
#include "imaging/pixels/FitFrame.h"

#include <QImage>
#include <QSize>
#include <QString>

// The name of the double-size copy of a picture file: "@2x" before the extension.
QString doubleSizeFileName(const QString &fileName);

// Responsive galleries at least halfSizeMinimumWidth wide also get a copy of each picture at half
// the size for narrow windows (a phone): img1@0.5x.jpg, scaled down from the gallery picture.
constexpr int halfSizeMinimumWidth = 960;
QString halfSizeFileName(const QString &fileName);
QImage halfSizeBitmap(const QImage &bitmap);

// The size of the picture turned upright (EXIF orientation, then userAngle), from its header.
QSize uprightPictureSize(const QString &fileName, int userAngle);

// Whether a picture of the upright size gives target without enlarging: the crop (a valid one, else
// the centred crop of target's proportions) or, letterboxed, the whole picture is at least as large
// as what it is scaled to.
bool holdsPixelsFor(QSize upright, const Rect &crop, FitMode fit, QSize target);
