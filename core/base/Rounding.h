#pragma once
// Rounding to the nearest integer, halves to the even neighbour, as the whole system rounds.
// Where a rule is a ratio of integers it is rounded exactly with roundDiv, so that values such as
// 70 % of 5 (= 3.5) round the same on every compiler instead of depending on how 0.7 is stored.

#include <cmath>
#include <cstdint>

// num / den rounded half to even; den must be positive.
inline std::int64_t roundDiv(std::int64_t num, std::int64_t den)
{
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && (q & 1) != 0))
        ++q;
    return q;
}

// Relies on the default floating-point rounding mode (to nearest, ties to even).
inline int roundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}
