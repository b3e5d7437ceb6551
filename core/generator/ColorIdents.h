#pragma once
// Names of colour values as project files write them: the standard colours, colorNone, colorDefault
// and the system colours (which carry the system colour index in their low byte).

#include "base/Color.h"

#include <QString>
#include <optional>

// The name of a colour value, or nothing when the value has no name.
std::optional<QString> colorToIdent(Color color);
std::optional<Color> identToColor(const QString &name);
