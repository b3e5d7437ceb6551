#pragma once
// WebP pictures through libwebp: lossy and lossless, the first frame of an animation, transparent
// parts on white, an embedded ICC profile converted to sRGB. Errors throw ZelError naming the source
// and the reason. Plain functions on their own buffers: safe on worker threads.

#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The canvas size from the header; a ZelError when the bytes are not WebP.
QSize webpSize(const QByteArray &data, const QString &sourceName);

QImage decodeWebp(const QByteArray &data, const QString &sourceName, qint64 limitBytes = maxPictureBytes);
