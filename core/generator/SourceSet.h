#pragma once
// The srcset and sizes attributes that offer a picture's double-size copy (imaging/DoubleSize.h) to
// screens of high pixel density. Width descriptors let the browser take the copy it needs for the
// width the picture is shown at: a responsive gallery scaled down on a phone keeps the single size.

#include <QString>

// ` srcset="A 720w, A@2x 1440w" sizes="…"` for the picture address (relative to the gallery
// folder) shown width CSS pixels wide, or at most that wide and no wider than the window when fluid;
// empty when folder holds no double-size copy of it.
QString doubleSizeAttributes(const QString &folder, const QString &address, int width, bool fluid);
