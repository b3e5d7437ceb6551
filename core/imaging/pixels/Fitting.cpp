/*
 * Computes sizes and positions for fitting one rectangle into another, using integers throughout.
 * Ratios are compared by cross-multiplying and products are formed in 64 bits before a single
 * rounded division, so large pictures neither overflow nor lose precision. The centring and
 * resampling functions build on fitSize.
 */
#include "imaging/pixels/Fitting.h"

#include "base/Rounding.h"
#include "imaging/pixels/Resample.h"
#include "imaging/pixels/Transform.h"

#include <algorithm>

namespace {

int roundRatio(qint64 num, qint64 den)
{
    return static_cast<int>(roundDiv(num, den));
}

int mapCoordinate(int v, int fromStart, int fromSize, int toStart, int toSize)
{
    return toStart + roundRatio(qint64(v - fromStart) * toSize, fromSize);
}

} // namespace

QSize largestAspectSize(int w, int h, int aw, int ah)
{
    // For 1000 x 600 at 4:3, 3000 >= 2400 means height is the limit, giving 800 x 600.
    if (aw <= 0 || ah <= 0)
        return QSize(w, h);
    // x = w * ah / aw; x >= h compared without division.
    if (qint64(w) * ah >= qint64(h) * aw)
        return QSize(std::min(w, roundRatio(qint64(h) * aw, ah)), h);
    return QSize(w, std::min(h, roundRatio(qint64(w) * ah, aw)));
}

Rect fitSize(int w, int h, int boxW, int boxH)
{
    // Raising the sides to 1 keeps the divisors below positive. A 300 x 200 picture in a 100 x 100
    // box is limited by width and becomes 100 x 67.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // s = boxW / w when that is the smaller factor, else boxH / h.
    if (qint64(boxW) * h <= qint64(boxH) * w)
        return {0, 0, std::max(1, boxW), std::max(1, roundRatio(qint64(h) * boxW, w))};
    return {0, 0, std::max(1, roundRatio(qint64(w) * boxH, h)), std::max(1, boxH)};
}

Rect fitSizeCentred(int w, int h, int boxW, int boxH)
{
    const Rect r = fitSize(w, h, boxW, boxH);
    // An odd gap rounds half to even: 33 spare rows put the top at 16.
    return offsetRect(r, roundRatio(boxW - rectWidth(r), 2), roundRatio(boxH - rectHeight(r), 2));
}

Rect fitIntoBox(int w, int h, const Rect &box)
{
    const int boxW = rectWidth(box);
    const int boxH = rectHeight(box);
    const Rect r =
        w > boxW || h > boxH ? fitSizeCentred(w, h, boxW, boxH) : rectFromPosSize((boxW - w) / 2, (boxH - h) / 2, w, h);
    return offsetRect(r, box.left, box.top);
}

Rect mapRect(const Rect &rect, const Rect &from, const Rect &to)
{
    const int fw = rectWidth(from);
    const int fh = rectHeight(from);
    if (isRectEmpty(from))
        return {};
    // Right and bottom are mapped as positions, not as sizes, so rectangles that share an edge
    // still share it afterwards, though equal widths may come out a pixel apart.
    return {mapCoordinate(rect.left, from.left, fw, to.left, rectWidth(to)),
            mapCoordinate(rect.top, from.top, fh, to.top, rectHeight(to)),
            mapCoordinate(rect.right, from.left, fw, to.left, rectWidth(to)),
            mapCoordinate(rect.bottom, from.top, fh, to.top, rectHeight(to))};
}

QImage fitAndResample(const QImage &bitmap, int boxW, int boxH, bool smooth)
{
    if (bitmap.isNull())
        return {};
    const Rect r = fitSize(bitmap.width(), bitmap.height(), boxW, boxH);
    return smooth ? resampleBitmap(bitmap, rectWidth(r), rectHeight(r))
                  : stretchBitmap(bitmap, rectWidth(r), rectHeight(r));
}
