/*
 * Converts between a double and the 10-byte x87 extended format by taking the bits apart. Widening
 * is exact, since the 52 fraction bits fit in the 64-bit mantissa and the exponent range is
 * larger. Narrowing rounds, and a magnitude beyond the range of double becomes infinity.
 */
#include "generator/Extended80.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int doubleBias = 1023;
constexpr int extendedBias = 16383;
constexpr std::uint16_t extendedMaxExponent = 0x7FFF;
constexpr std::uint64_t leadingBit = std::uint64_t(1) << 63;

// Stores the low byte first: 1.0 has mantissa 0x8000000000000000 and exponent 0x3FFF, so bytes 0
// to 6 are 0, byte 7 is 80, and bytes 8 and 9 are FF and 3F.
Extended80 pack(bool negative, std::uint16_t exponent, std::uint64_t mantissa)
{
    Extended80 bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = std::uint8_t(mantissa >> (8 * i));
    const std::uint16_t signAndExponent = std::uint16_t((negative ? 0x8000 : 0) | exponent);
    bytes[8] = std::uint8_t(signAndExponent);
    bytes[9] = std::uint8_t(signAndExponent >> 8);
    return bytes;
}

// The value must not be 0, or the loop would never end; doubleToExtended() handles a zero fraction
// before calling.
int leadingZeros(std::uint64_t value)
{
    int count = 0;
    while (!(value & leadingBit)) {
        value <<= 1;
        ++count;
    }
    return count;
}

} // namespace

Extended80 doubleToExtended(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const int exponent = int((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);

    // Infinity has fraction 0 and a NaN does not; the shift keeps the NaN's payload bits.
    if (exponent == 0x7FF)
        return pack(negative, extendedMaxExponent, leadingBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0)
            return pack(negative, 0, 0);
        // A subnormal double is a normal extended number: shift its first set bit to the top.
        const std::uint64_t mantissa = fraction << 11;
        // The smallest subnormal has fraction 1, so the shift is 52 and the exponent 1 - 1023 +
        // 16383 - 52 = 15309, which stands for 2^-1074.
        const int shift = leadingZeros(mantissa);
        return pack(negative, std::uint16_t(1 - doubleBias + extendedBias - shift), mantissa << shift);
    }
    return pack(negative, std::uint16_t(exponent - doubleBias + extendedBias), leadingBit | (fraction << 11));
}

double extendedToDouble(const Extended80 &bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | bytes[i];
    const std::uint16_t signAndExponent = std::uint16_t(bytes[8] | (bytes[9] << 8));
    const bool negative = signAndExponent & 0x8000;
    const int exponent = signAndExponent & 0x7FFF;

    double magnitude;
    if (exponent == extendedMaxExponent) {
        // The shift drops the explicit leading bit, so only the fraction tells infinity from NaN.
        const bool isInfinity = (mantissa << 1) == 0;
        magnitude = isInfinity ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    } else {
        // Extended denormals share the smallest exponent; the explicit leading bit tells the rest.
        const int unbiased = (exponent == 0 ? 1 : exponent) - extendedBias;
        // The conversion to double rounds the 64-bit mantissa to nearest, halves to even.
        magnitude = std::ldexp(double(mantissa), unbiased - 63);
    }
    // Negating, unlike a comparison with 0, also restores the sign of negative zero.
    return negative ? -magnitude : magnitude;
}
