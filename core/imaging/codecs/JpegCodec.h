#pragma once
// JPEG through TurboJPEG: decoding straight into 24-bit B,G,R rows (also at 1/2, 1/4 and 1/8 scale)
// and baseline colour encoding at a quality.
//
// Errors throw ZelError naming the source and the reason. A file that the decoder can only partly
// deliver (a truncated scan, which libjpeg reports as a warning) is accepted as delivered and the
// warning handed back; a file without any scan data is an error. Progressive files are limited to
// the decoder's scan limit (500), which keeps a file of thousands of tiny scans from taking minutes.
// An embedded ICC profile other than sRGB is converted to sRGB (ColorProfile.h).
// Each call owns its TurboJPEG handle: safe on worker threads.

#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>

struct DecodedJpeg {
    QImage image;    // Format_BGR888, at the requested scale
    QSize fullSize;  // the picture's size at scale 1/1, from its header
    QString warning; // the decoder's complaint about a damaged file it still delivered; empty if none
};

// The picture's size from the JPEG header, without decoding; a ZelError when there is no header.
QSize jpegSize(const QByteArray &data, const QString &sourceName);

// scaleDenominator is 1, 2, 4 or 8; fast trades quality for speed (thumbnails). Pictures above the
// pixel limit (PictureLimits.h) or whose decoded pixels would need more than limitBytes are refused
// before anything is allocated.
DecodedJpeg decodeJpeg(const QByteArray &data, const QString &sourceName, int scaleDenominator = 1, bool fast = false,
                       qint64 limitBytes = maxPictureBytes);

// Baseline JPEG, 4:2:0, of a 24-bit bitmap; quality is clamped to 1..100 as libjpeg itself does.
QByteArray encodeJpeg(const QImage &bgr888, int quality);
