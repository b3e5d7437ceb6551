/*
 * Two pairs count as the same proportion when their reduced forms match, so 4:6 equals 2:3; a pair
 * with a side below 1 stays unreduced and matches only itself.
 */
#include "imaging/pixels/Ratio.h"

#include <numeric>
#include <tuple>

std::pair<int, int> reduceRatio(int a, int b)
{
    if (a < 1 || b < 1)
        return {a, b};
    const int g = std::gcd(a, b);
    return {a / g, b / g};
}

void fillRatioInfo(RatioInfo &info, int a, int b)
{
    info.a = a;
    info.b = b;
    if (b > 0)
        std::tie(info.reducedA, info.reducedB) = reduceRatio(a, b);
}

bool sameRatio(int a, int b, int c, int d)
{
    return reduceRatio(a, b) == reduceRatio(c, d);
}
