#pragma once
// Rounding to the nearest integer with halves to even, the one rounding rule the system uses.

#include <cmath>

inline long long RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        return static_cast<long long>(floor) + 1;
    return static_cast<long long>(floor);
}
