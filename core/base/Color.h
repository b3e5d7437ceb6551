#pragma once
// A colour value as project files store it: red in the low byte, then green, then blue.
// Values with a high byte set are special identifiers (colorNone, colorDefault, system colours).

#include <cstdint>

using Color = std::int32_t;

constexpr Color blackRgb = 0x000000;
constexpr Color whiteRgb = 0xFFFFFF;
constexpr Color colorNone = 0x1FFFFFFF;
constexpr Color colorDefault = 0x20000000;
