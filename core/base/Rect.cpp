/*
 * Does edge arithmetic on half-open rectangles and converts them to and from QRect. Conversions go
 * through position and size, which mean the same in both types.
 */
#include "base/Rect.h"

#include <algorithm>

Rect rectFromPosSize(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

Rect normalizedRect(QPoint a, QPoint b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

bool rectContains(const Rect &outer, const Rect &inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

bool intersectRects(const Rect &a, const Rect &b, Rect &result)
{
    // The new edges are all computed before the assignment, so result may be the same object as a
    // or b.
    result = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    // Rectangles that only touch, such as right 10 against left 10, share nothing.
    if (isRectEmpty(result)) {
        result = {};
        return false;
    }
    return true;
}

Rect inflateRect(const Rect &r, int dx, int dy)
{
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

Rect offsetRect(const Rect &r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

QRect toQRect(const Rect &r)
{
    return QRect(r.left, r.top, rectWidth(r), rectHeight(r));
}

Rect fromQRect(const QRect &r)
{
    return rectFromPosSize(r.x(), r.y(), r.width(), r.height());
}
