#pragma once
// Names of colour values as project files write them: the standard colours, clNone, clDefault
// and the system colours (which carry the system colour index in their low byte).

#include "base/Color.h"

#include <QString>
#include <optional>

// The name of a colour value, or nothing when the value has no name.
std::optional<QString> ColourToIdent(TColor colour);
std::optional<TColor> IdentToColour(const QString &name);
