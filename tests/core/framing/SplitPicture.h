#pragma once
// A picture whose left half is one colour and right half another: which colours survive shows how
// it was cut, letterboxed or blurred.

#include <QImage>

inline QImage splitPicture(int w, int h, QRgb left, QRgb right)
{
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, x < w / 2 ? left : right);
    return picture.convertToFormat(QImage::Format_BGR888);
}
