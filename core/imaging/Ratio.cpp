/*
 * Reduces integer proportions to lowest terms and compares them in that form, so 4:3 and 8:6 are
 * the same ratio.
 */
#include "imaging/Ratio.h"

#include <numeric>
#include <tuple>

std::pair<int, int> ReduceRatio(int a, int b)
{
    if (a < 1 || b < 1)
        return {a, b};
    const int g = std::gcd(a, b);
    return {a / g, b / g};
}

void FillRatioInfo(TRatioInfo &info, int a, int b)
{
    info.A = a;
    info.B = b;
    // With b of 0 or less the reduced pair keeps its earlier values.
    if (b > 0)
        std::tie(info.ReducedA, info.ReducedB) = ReduceRatio(a, b);
}

bool SameRatio(int a, int b, int c, int d)
{
    return ReduceRatio(a, b) == ReduceRatio(c, d);
}
