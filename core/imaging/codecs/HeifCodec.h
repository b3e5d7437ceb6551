#pragma once
// HEIC/HEIF pictures (what phones write) through libheif: the primary image, turned by the file's
// own rotation and mirror boxes, its colour profile converted to sRGB, transparent parts on white.
// Errors throw ZelError naming the source and the reason. Each call owns its decoder context: safe
// on worker threads.

#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The primary image's size (after its rotation) without decoding; a ZelError when there is none.
QSize heifSize(const QByteArray &data, const QString &sourceName);

QImage decodeHeif(const QByteArray &data, const QString &sourceName, qint64 limitBytes = maxPictureBytes);
