#pragma once
// The mouse cursor over colour grids and colour buttons: an eyedropper whose tip is the hot spot.
// UI thread only (it makes a pixmap).

#include <QCursor>

QCursor eyedropperCursor();
