#pragma once
// The transform that makes a stored picture upright: its EXIF orientation (any of the eight codes,
// mirrored ones included) followed by the user's clockwise quarter turns. Every loader (gallery
// pictures, the fast JPEG path, previews for the crop editor, thumbnails) turns its pixels with the
// same value, so they all agree. The stored angles (exif and user) stay what they were; only the
// pixels see the mirror.
//
// A plain value; safe everywhere.

#include "base/Rect.h"

#include <QImage>
#include <QSize>

class Orientation {
public:
    // The identity.
    Orientation() = default;
    // What makes a picture of EXIF orientation code 1..8 upright; any other code is the identity. The
    // codes name how the picture is stored, so 5 is undone by transformBitmap's 7 and 7 by its 5.
    static Orientation fromExif(int code);
    // Clockwise by 90, 180 or 270 degrees ((angle mod 360)); any other angle is the identity.
    static Orientation turn(int clockwiseAngle);
    // The EXIF transform of exifCode, then the user's clockwise turn.
    static Orientation upright(int exifCode, int userAngle) { return fromExif(exifCode).then(turn(userAngle)); }

    // This transform followed by next.
    Orientation then(Orientation next) const;

    // The transformBitmap code (1..8) that performs this transform in one step.
    int code() const { return m_code; }
    bool isIdentity() const { return m_code == 1; }
    // Codes 2, 4, 5 and 7: the picture comes out mirrored relative to what is stored.
    bool isMirrored() const;
    bool swapsSides() const { return m_code >= 5; }

    QSize apply(QSize stored) const { return swapsSides() ? stored.transposed() : stored; }
    // The transformed picture; the source itself for the identity, none when memory runs out.
    QImage apply(const QImage &stored) const;
    // The rectangle of the stored picture (of size stored) whose pixels end up in the rectangle r of
    // the transformed picture.
    Rect storedRect(const Rect &r, QSize stored) const;

    friend bool operator==(Orientation a, Orientation b) { return a.m_code == b.m_code; }
    friend bool operator!=(Orientation a, Orientation b) { return a.m_code != b.m_code; }

private:
    explicit Orientation(int code) : m_code(code) {}

    int m_code = 1;
};
