#pragma once
// Reduction of a proportion to lowest terms; the crop editor and the main window use it to decide
// whether a new gallery proportion keeps the users' crop rectangles.

#include <utility>

// (a / g, b / g) with g = gcd(a, b) for a >= 1 and b >= 1; otherwise the pair unchanged.
std::pair<int, int> reduceRatio(int a, int b);

struct RatioInfo {
    int a = 0;
    int b = 0;
    int reducedA = 0;
    int reducedB = 0;
};

// Stores a and b and, when b > 0, the reduced pair.
void fillRatioInfo(RatioInfo &info, int a, int b);
bool sameRatio(int a, int b, int c, int d);
