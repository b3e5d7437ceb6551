#pragma once
// Rectangles as the design uses them: Left, Top, Right, Bottom with right and bottom exclusive
// (unlike QRect, whose right() and bottom() are inclusive).

#include "base/Rect.h"

#include <QPoint>
#include <QRect>

inline int RectWidth(const TRect &r) { return r.Right - r.Left; }
inline int RectHeight(const TRect &r) { return r.Bottom - r.Top; }
// Empty unless Left < Right and Top < Bottom.
inline bool IsRectEmpty(const TRect &r) { return !r.isProper(); }

TRect RectFromPosSize(int x, int y, int w, int h);
TRect NormalizedRect(QPoint a, QPoint b);
// True when inner lies within outer; edges may touch.
bool RectContains(const TRect &outer, const TRect &inner);
// The common part of a and b; false (and an all-zero result) when it is empty.
bool IntersectRects(const TRect &a, const TRect &b, TRect &result);
// Grows by (dx, dy) on every side; negative values shrink.
TRect InflateRect(const TRect &r, int dx, int dy);
TRect OffsetRect(const TRect &r, int dx, int dy);

QRect ToQRect(const TRect &r);
TRect FromQRect(const QRect &r);
