#pragma once
// The largest picture this program decodes, in pixels, checked from the picture's header before
// anything is allocated: a small hostile file can declare 20000 x 20000 pixels. The limit is one
// setting for the process, made by the front end (the command line's --max-pixels) before any
// picture is decoded; decoders on every thread read it.

#include <QString>
#include <QtGlobal>

// 16383 x 16383, the size above which hardly any camera or editor writes a picture.
constexpr qint64 defaultMaxPicturePixels = qint64(16383) * 16383;

// 0 means no limit.
qint64 maxPicturePixels();
void setMaxPicturePixels(qint64 pixels);

// Throws ZelError naming sourceName when a picture of w x h pixels exceeds the limit.
void checkPixelLimit(qint64 w, qint64 h, const QString &sourceName);
