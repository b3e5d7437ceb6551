#pragma once
// File names in the order file managers show them: runs of digits compare by their number
// ("photo2" before "photo10", "007" equal to "7"), other characters without regard to case.
// Names that are equal that way fall back to the plain comparison, so the order is total.

#include <QString>

// Negative, zero or positive as a sorts before, with or after b.
int naturalCompare(const QString &a, const QString &b);
inline bool naturalLess(const QString &a, const QString &b)
{
    return naturalCompare(a, b) < 0;
}
