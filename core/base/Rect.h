#pragma once
// A rectangle by its edges, as picture crops are stored: Right and Bottom are exclusive.

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool isProper() const { return Left < Right && Top < Bottom; }
    friend bool operator==(const TRect &a, const TRect &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const TRect &a, const TRect &b) { return !(a == b); }
};
