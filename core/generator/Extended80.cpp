#include "generator/Extended80.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int DoubleBias = 1023;
constexpr int ExtendedBias = 16383;
constexpr std::uint16_t ExtendedMaxExponent = 0x7FFF;
constexpr std::uint64_t LeadingBit = std::uint64_t(1) << 63;

Extended80 Pack(bool negative, std::uint16_t exponent, std::uint64_t mantissa)
{
    Extended80 bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = std::uint8_t(mantissa >> (8 * i));
    const std::uint16_t signAndExponent = std::uint16_t((negative ? 0x8000 : 0) | exponent);
    bytes[8] = std::uint8_t(signAndExponent);
    bytes[9] = std::uint8_t(signAndExponent >> 8);
    return bytes;
}

int LeadingZeros(std::uint64_t value)
{
    int count = 0;
    while (!(value & LeadingBit)) {
        value <<= 1;
        ++count;
    }
    return count;
}

} // namespace

Extended80 DoubleToExtended(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const int exponent = int((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);

    if (exponent == 0x7FF)
        return Pack(negative, ExtendedMaxExponent, LeadingBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0)
            return Pack(negative, 0, 0);
        // A subnormal double is a normal extended number: shift its first set bit to the top.
        const std::uint64_t mantissa = fraction << 11;
        const int shift = LeadingZeros(mantissa);
        return Pack(negative, std::uint16_t(1 - DoubleBias + ExtendedBias - shift), mantissa << shift);
    }
    return Pack(negative, std::uint16_t(exponent - DoubleBias + ExtendedBias), LeadingBit | (fraction << 11));
}

double ExtendedToDouble(const Extended80 &bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | bytes[i];
    const std::uint16_t signAndExponent = std::uint16_t(bytes[8] | (bytes[9] << 8));
    const bool negative = signAndExponent & 0x8000;
    const int exponent = signAndExponent & 0x7FFF;

    double magnitude;
    if (exponent == ExtendedMaxExponent) {
        const bool isInfinity = (mantissa << 1) == 0;
        magnitude = isInfinity ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    } else {
        // Extended denormals share the smallest exponent; the explicit leading bit tells the rest.
        const int unbiased = (exponent == 0 ? 1 : exponent) - ExtendedBias;
        // The conversion to double rounds the 64-bit mantissa to nearest, halves to even.
        magnitude = std::ldexp(double(mantissa), unbiased - 63);
    }
    return negative ? -magnitude : magnitude;
}
