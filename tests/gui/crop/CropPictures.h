#pragma once
// Pictures for the crop editor and dialog tests, made in code.

#include "imaging/codecs/PictureFile.h"

#include <QImage>
#include <QString>

// A 24-bit picture with a colour gradient across and down, so that every part of it looks different.
inline QImage gradientPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        uchar *px = picture.scanLine(y);
        for (int x = 0; x < w; ++x, px += 3) {
            px[0] = uchar(255 * x / w);
            px[1] = uchar(255 * y / h);
            px[2] = uchar(128 + 127 * ((x / 64 + y / 64) % 2));
        }
    }
    return picture;
}

// The gradient written as a JPEG file in the folder; the path, or empty when it could not be written.
inline QString writeGradientJpeg(const QString &folder, const QString &name, int w, int h)
{
    const QString path = folder + QLatin1Char('/') + name;
    return saveBitmapAsJpeg(path, gradientPicture(w, h), 90) ? path : QString();
}
