#include "appshell/WindowPlacement.h"

namespace {

constexpr int minimumVisible = 32;

} // namespace

std::optional<QRect> restoredWindowGeometry(const QRect &saved, const QList<QRect> &availableAreas)
{
    if (saved.isEmpty() || availableAreas.isEmpty())
        return std::nullopt;
    for (const QRect &area : availableAreas) {
        const QRect visible = area.intersected(saved);
        if (visible.width() >= minimumVisible && visible.height() >= minimumVisible)
            return saved;
    }
    const QRect &first = availableAreas.first();
    QRect centred(QPoint(), saved.size().boundedTo(first.size()));
    centred.moveCenter(first.center());
    return centred;
}
