#include "appshell/WindowPlacement.h"

#include <algorithm>

namespace {

constexpr int minimumVisible = 32;

// bounds shrunk to the area's size where they are larger, and moved only as far as that requires to
// lie inside it. A stored size far beyond any screen would otherwise cost its pixels in memory.
QRect fittedInto(const QRect &bounds, const QRect &area)
{
    if (bounds.width() <= area.width() && bounds.height() <= area.height())
        return bounds;
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
}

} // namespace

std::optional<QRect> restoredWindowGeometry(const QRect &saved, const QList<QRect> &availableAreas)
{
    if (saved.isEmpty() || availableAreas.isEmpty())
        return std::nullopt;
    for (const QRect &area : availableAreas) {
        const QRect visible = area.intersected(saved);
        if (visible.width() >= minimumVisible && visible.height() >= minimumVisible)
            return fittedInto(saved, area);
    }
    const QRect &first = availableAreas.first();
    QRect centred(QPoint(), saved.size().boundedTo(first.size()));
    centred.moveCenter(first.center());
    return centred;
}
