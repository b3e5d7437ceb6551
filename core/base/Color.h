#pragma once
// A colour value as project files store it: red in the low byte, then green, then blue.
// Values with a high byte set are special identifiers (kColorNone, kColorDefault, system colours).

#include <cstdint>

using Color = std::int32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kColorNone = 0x1FFFFFFF;
constexpr Color kColorDefault = 0x20000000;
