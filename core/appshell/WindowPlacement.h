#pragma once
// Where the main window goes for the bounds it had when it was last closed.

#include <QList>
#include <QRect>
#include <optional>

// The remembered bounds when at least 32 x 32 pixels of them lie inside one of the screens'
// available areas (shrunk to that area and moved into it when they are larger); otherwise the same
// size (shrunk to fit) centred on the first screen. Nothing
// when the bounds are empty or there is no screen: the window keeps its design position.
std::optional<QRect> restoredWindowGeometry(const QRect &saved, const QList<QRect> &availableAreas);
