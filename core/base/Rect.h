#pragma once
// A rectangle by its edges, as picture crops are stored: left, top, right, bottom with right and
// bottom exclusive (unlike QRect, whose right() and bottom() are inclusive).

#include <QPoint>
#include <QRect>

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isProper() const { return left < right && top < bottom; }
    friend bool operator==(const Rect &a, const Rect &b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const Rect &a, const Rect &b) { return !(a == b); }
};

inline int rectWidth(const Rect &r)
{
    return r.right - r.left;
}
inline int rectHeight(const Rect &r)
{
    return r.bottom - r.top;
}
// Empty unless left < right and top < bottom.
inline bool isRectEmpty(const Rect &r)
{
    return !r.isProper();
}

Rect rectFromPosSize(int x, int y, int w, int h);
Rect normalizedRect(QPoint a, QPoint b);
// True when inner lies within outer; edges may touch.
bool rectContains(const Rect &outer, const Rect &inner);
// The common part of a and b; false (and an all-zero result) when it is empty.
bool intersectRects(const Rect &a, const Rect &b, Rect &result);
// Grows by (dx, dy) on every side; negative values shrink.
Rect inflateRect(const Rect &r, int dx, int dy);
Rect offsetRect(const Rect &r, int dx, int dy);

QRect toQRect(const Rect &r);
Rect fromQRect(const QRect &r);
