#pragma once
// The five palettes compiled into the program, drawn at build time from formulas (see
// tools/rscpalettes): the resources ":/palettes/SWFCOLOR_" + name.
// Called on any thread; the resources are read-only.

#include "color/Palette.h"

#include <array>
#include <optional>

inline constexpr std::array<const char *, 5> BuiltinPaletteNames = {"STD", "216", "VIVID", "WESTERN", "PURE"};

// Indices outside 0..4 give no palette.
std::optional<Palette> builtinPalette(int index);
