#pragma once
// The srcset and sizes attributes that offer a picture's copies at other sizes (imaging/loading/DoubleSize.h):
// the half-size copy to narrow windows, the double-size copy to screens of high pixel density.
// Width descriptors let the browser take the copy it needs for the width the picture is shown at.

#include <QString>

// Which copies the build wrote for the pictures.
struct OfferedCopies {
    bool half = false;
    bool twice = false;
};

// ` srcset="A@0.5x 360w, A 720w, A@2x 1440w" sizes="…"` for the picture address (relative to the
// gallery folder) shown width CSS pixels wide, or at most that wide and no wider than the window
// when fluid. Only offered copies that folder holds are listed; empty when there are none.
QString sourceSetAttributes(const QString &folder, const QString &address, int width, bool fluid,
                            OfferedCopies offered);
