#pragma once
// The settings of a gallery checked before a build writes anything. A project or template is
// outside input, and its numbers end up in allocations and arithmetic, its colour texts in the
// page's style sheet and script:
// - every colour text is 6 or 8 hexadecimal digits; any other text is replaced by the factory
//   value, with a warning naming the property (the empty text of a new settings object stays: it
//   writes nothing that could run);
// - an opacity above 100 percent is clamped to 100 (by the style-sheet output);
// - sizes, widths, offsets and times lie in sane ranges; a value outside is an error naming the
//   property and the value.
// Pure functions of their arguments; safe on any thread.

#include "generator/GallerySettings.h"

#include <QStringList>

// The longest transition and slide-show time a gallery takes, in seconds (the shortest is 0).
inline constexpr double maxStoredSeconds = 3600;

// True for RRGGBB or RRGGBBAA in hexadecimal digits of either case.
bool isColorText(const QString &text);

// Repairs the colour texts (their warnings are appended to warnings) and checks the numbers:
// false with the error for the first number out of range.
bool checkGallerySettings(GallerySettings &settings, QStringList &warnings, QString &error);
