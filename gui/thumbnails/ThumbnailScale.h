#pragma once
// The thumbnail sizes the picture list offers, as percentages of its normal cell size: Ctrl+wheel,
// Ctrl+plus/minus and the View menu step through them, and the chosen one is remembered.

#include <QSize>

constexpr int normalThumbnailScale = 100;

// The offered scale steps away from scale (the nearest offered one when scale is not offered),
// stopping at the smallest and the largest.
int steppedThumbnailScale(int scale, int steps);
// The offered scale nearest to a stored one.
int offeredThumbnailScale(int scale);
// The cell size at a scale.
QSize scaledCellSize(QSize normal, int scale);
