#pragma once
// PNG through libpng: decoding into a 24-bit bitmap (transparent parts composited onto white, an iCCP
// colour profile other than sRGB converted to sRGB, the pixel limit checked from the header) and
// encoding at compression level 9 with an optional transparent colour or an alpha channel.
// Errors throw ZelError naming the source and the reason. Safe on worker threads.

#include "base/Color.h"
#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

// The size in the header at the start of a PNG file; empty when head does not start with one.
QSize pngSize(const QByteArray &head);

// The profile of the file's iCCP chunk, read without the picture data; empty without one.
QByteArray pngIccProfileOfFile(const QString &fileName);

QImage decodePng(const QByteArray &data, const QString &sourceName, qint64 limitBytes = maxPictureBytes);

// bgr888 is a 24-bit bitmap. With an alpha mask (an 8-bit bitmap of the same size) the PNG carries an
// alpha channel whose values are the mask's bytes; without one, transparent marks a colour as the
// transparent one. PNG cannot carry both, so the mask wins.
QByteArray encodePng(const QImage &bgr888, const QImage &alphaMask, std::optional<Color> transparent);
