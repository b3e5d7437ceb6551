/*
 * Works out sizes and positions for cropping to an aspect ratio, fitting a picture into a box and
 * carrying a rectangle from one coordinate space to another. The calculations stay in integers,
 * with 64-bit products divided and rounded once at the end. FitSize is the base of the fitting
 * functions, and FitAndResample applies its result to pixels.
 */
#include "imaging/Fitting.h"

#include "imaging/Resample.h"
#include "base/Rounding.h"
#include "imaging/Transform.h"

#include <algorithm>

namespace {

int RoundRatio(qint64 num, qint64 den)
{
    return static_cast<int>(RoundDiv(num, den));
}

int MapCoordinate(int v, int fromStart, int fromSize, int toStart, int toSize)
{
    return toStart + RoundRatio(qint64(v - fromStart) * toSize, fromSize);
}

} // namespace

// A 4000x3000 picture at 16:9 compares 36000 with 48000, keeps its width and gets height 36000 /
// 16 = 2250.
QSize LargestAspectSize(int w, int h, int aw, int ah)
{
    if (aw <= 0 || ah <= 0)
        return QSize(w, h);
    // x = w * ah / aw; x >= h compared without division.
    if (qint64(w) * ah >= qint64(h) * aw)
        return QSize(std::min(w, RoundRatio(qint64(h) * aw, ah)), h);
    return QSize(w, std::min(h, RoundRatio(qint64(w) * ah, aw)));
}

TRect FitSize(int w, int h, int boxW, int boxH)
{
    // Sides of at least 1 keep the divisions below from meeting zero.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // s = boxW / w when that is the smaller factor, else boxH / h.
    if (qint64(boxW) * h <= qint64(boxH) * w)
        return {0, 0, std::max(1, boxW), std::max(1, RoundRatio(qint64(h) * boxW, w))};
    return {0, 0, std::max(1, RoundRatio(qint64(w) * boxH, h)), std::max(1, boxH)};
}

TRect FitSizeCentred(int w, int h, int boxW, int boxH)
{
    const TRect r = FitSize(w, h, boxW, boxH);
    return OffsetRect(r, RoundRatio(boxW - RectWidth(r), 2), RoundRatio(boxH - RectHeight(r), 2));
}

TRect FitIntoBox(int w, int h, const TRect &box)
{
    const int boxW = RectWidth(box);
    const int boxH = RectHeight(box);
    // A picture that already fits is only centred, not enlarged, whereas FitSize alone would scale
    // it up.
    const TRect r = w > boxW || h > boxH ? FitSizeCentred(w, h, boxW, boxH)
                                         : RectFromPosSize((boxW - w) / 2, (boxH - h) / 2, w, h);
    return OffsetRect(r, box.Left, box.Top);
}

TRect MapRect(const TRect &rect, const TRect &from, const TRect &to)
{
    const int fw = RectWidth(from);
    const int fh = RectHeight(from);
    // An empty source has no scale and would lead to a division by zero.
    if (IsRectEmpty(from))
        return {};
    return {MapCoordinate(rect.Left, from.Left, fw, to.Left, RectWidth(to)),
            MapCoordinate(rect.Top, from.Top, fh, to.Top, RectHeight(to)),
            MapCoordinate(rect.Right, from.Left, fw, to.Left, RectWidth(to)),
            MapCoordinate(rect.Bottom, from.Top, fh, to.Top, RectHeight(to))};
}

QImage FitAndResample(const QImage &bitmap, int boxW, int boxH, bool smooth)
{
    if (bitmap.isNull())
        return {};
    const TRect r = FitSize(bitmap.width(), bitmap.height(), boxW, boxH);
    return smooth ? ResampleBitmap(bitmap, RectWidth(r), RectHeight(r))
                  : StretchBitmap(bitmap, RectWidth(r), RectHeight(r));
}
