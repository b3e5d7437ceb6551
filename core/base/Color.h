#pragma once
// A colour value as project files store it: red in the low byte, then green, then blue.
// Values with a high byte set are special identifiers (clNone, clDefault, system colours).

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
