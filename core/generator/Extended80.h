#pragma once
// The x87 80-bit extended real as project files store it (64-bit mantissa with an explicit leading
// bit, 15-bit exponent biased by 16383, sign), converted by bit manipulation so the result does
// not depend on the compiler's long double. Every double converts exactly both ways; extended
// values beyond the double range become infinity or zero, with their sign.

#include <array>
#include <cstdint>

using Extended80 = std::array<std::uint8_t, 10>;

Extended80 doubleToExtended(double value);
double extendedToDouble(const Extended80 &bytes);
