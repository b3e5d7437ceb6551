#pragma once
// Making one thumbnail: the file read once, a JPEG decoded at the largest DCT reduction that still
// covers the box (its full size comes from the header), its EXIF angle taken from the same bytes,
// the picture turned by the EXIF and user angles and fitted to the box.
//
// A missing file gives the fallback picture (the not-found picture; a blank 64 x 64 one without it)
// and so does a file that cannot be decoded; the result says which and why. Nothing is thrown.
// A pure function on its own buffers: safe on worker threads.

#include "thumbnails/ThumbnailRequest.h"

#include <QImage>

enum class ThumbnailSource { Decoded, Missing, Unreadable };

struct MadeThumbnail {
    QImage image;      // fitted to the request's box; RGB32, the format the screen draws fastest
    QSize fullSize;    // the picture's size, upright by its EXIF orientation
    int exifAngle = 0; // 0, 90, 180 or 270; 0 when EXIF rotation is off
    ThumbnailSource source = ThumbnailSource::Decoded;
    QString error; // why an unreadable file could not be read
};

MadeThumbnail makeThumbnail(const ThumbnailRequest &request, const QImage &fallback);

// The DCT reduction for a JPEG thumbnail: 8, 4 or 2 when the picture reduced that much is still at
// least as large as the box in one direction, else 1.
int thumbnailDenominator(QSize stored, QSize box);
