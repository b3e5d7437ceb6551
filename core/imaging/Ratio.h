#pragma once
// Reduction of a proportion to lowest terms; the crop editor and the main window use it to decide
// whether a new gallery proportion keeps the users' crop rectangles.

#include <utility>

// (a / g, b / g) with g = gcd(a, b) for a >= 1 and b >= 1; otherwise the pair unchanged.
std::pair<int, int> ReduceRatio(int a, int b);

struct TRatioInfo {
    int A = 0;
    int B = 0;
    int ReducedA = 0;
    int ReducedB = 0;
};

// Stores a and b and, when b > 0, the reduced pair.
void FillRatioInfo(TRatioInfo &info, int a, int b);
bool SameRatio(int a, int b, int c, int d);
