/*
 * Both functions first turn the wanted percentage into a position in one ascending table, so an
 * unoffered scale is rounded before it is stepped.
 */
#include "thumbnails/ThumbnailScale.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int offeredScales[] = {50, 70, normalThumbnailScale, 130, 170, 220};
constexpr int offeredCount = int(std::size(offeredScales));

int nearestStep(int scale)
{
    // min_element keeps the first of equals: 60, ten away from 50 and 70, becomes 50.
    const auto nearest = std::min_element(std::begin(offeredScales), std::end(offeredScales),
                                          [scale](int a, int b) { return std::abs(a - scale) < std::abs(b - scale); });
    return int(nearest - std::begin(offeredScales));
}

} // namespace

int steppedThumbnailScale(int scale, int steps)
{
    return offeredScales[std::clamp(nearestStep(scale) + steps, 0, offeredCount - 1)];
}

int offeredThumbnailScale(int scale)
{
    return offeredScales[nearestStep(scale)];
}

QSize scaledCellSize(QSize normal, int scale)
{
    return QSize(normal.width() * scale / normalThumbnailScale, normal.height() * scale / normalThumbnailScale);
}
