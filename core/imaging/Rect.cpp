/*
 * Builds, compares and converts rectangles stored as four edges, where Right and Bottom lie just
 * past the area: x 10 with width 5 gives Right 15.
 */
#include "imaging/Rect.h"

#include <algorithm>

TRect RectFromPosSize(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

TRect NormalizedRect(QPoint a, QPoint b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

// Shared edges count as inside, so a rectangle contains itself.
bool RectContains(const TRect &outer, const TRect &inner)
{
    return outer.Left <= inner.Left && outer.Top <= inner.Top && inner.Right <= outer.Right
        && inner.Bottom <= outer.Bottom;
}

bool IntersectRects(const TRect &a, const TRect &b, TRect &result)
{
    result = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom)};
    // Without an overlap the edges may cross, so the result is reset instead of being left with
    // them.
    if (IsRectEmpty(result)) {
        result = {};
        return false;
    }
    return true;
}

TRect InflateRect(const TRect &r, int dx, int dy)
{
    return {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

TRect OffsetRect(const TRect &r, int dx, int dy)
{
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

QRect ToQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, RectWidth(r), RectHeight(r));
}

// Goes through width and height because QRect's own right() is x + width - 1, one less than Right
// here.
TRect FromQRect(const QRect &r)
{
    return RectFromPosSize(r.x(), r.y(), r.width(), r.height());
}
