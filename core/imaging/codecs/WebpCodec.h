#pragma once
// WebP pictures through libwebp: lossy and lossless, the first frame of an animation, transparent
// parts on white, an embedded ICC profile converted to sRGB. Errors throw ZelError naming the source
// and the reason. Plain functions on their own buffers: safe on worker threads.

#include "base/Rect.h"
#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

// The canvas size from the header; a ZelError when the bytes are not WebP.
QSize webpSize(const QByteArray &data, const QString &sourceName);

// The size of the first frame (the picture decodeWebp gives); a ZelError when the bytes are not WebP.
QSize webpFrameSize(const QByteArray &data, const QString &sourceName);

QImage decodeWebp(const QByteArray &data, const QString &sourceName, qint64 limitBytes = maxPictureBytes);

// The stored rectangle crop of the first frame, shrunk to size while it is decoded (libwebp's own
// cropping and area-average scaling of the decoded rows, before they are turned into B, G, R), so no
// full-size picture is made. Close to, not byte for byte, the crop of decodeWebp shrunk by the box
// average: libwebp averages Y, U and V (and premultiplied colours where there is alpha) in fixed point
// and the colour profile is applied to the shrunk picture.
QImage decodeWebpShrunkCrop(const QByteArray &data, const QString &sourceName, const Rect &crop, QSize size);

// The memory decodeWebpShrunkCrop takes at its peak beside the file's bytes: lossless pictures (and
// the alpha of lossy ones) are decoded whole inside libwebp, whose references reach back anywhere;
// lossy colour needs only a few rows. std::nullopt when the header cannot be read.
std::optional<qint64> webpShrunkCropPeakBytes(const QByteArray &head, QSize size);
