/*
 * Keeps the process-wide pixel limit in one atomic number, with negative settings stored as 0, and
 * tests picture sizes against it.
 */
#include "imaging/codecs/PictureLimits.h"

#include "base/ZelError.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<qint64> g_maxPixels{defaultMaxPicturePixels};

} // namespace

qint64 maxPicturePixels()
{
    return g_maxPixels.load(std::memory_order_relaxed);
}

void setMaxPicturePixels(qint64 pixels)
{
    g_maxPixels.store(std::max<qint64>(pixels, 0), std::memory_order_relaxed);
}

void checkPixelLimit(qint64 w, qint64 h, const QString &sourceName)
{
    const qint64 limit = maxPicturePixels();
    // Dividing avoids overflow in w * h: with a limit of 100 and h 30, 100 / 30 gives 3, so w 4
    // throws.
    if (limit > 0 && w > 0 && h > 0 && w > limit / h)
        throw ZelError(QStringLiteral("%1: picture of %2 x %3 pixels exceeds the limit of %4 pixels")
                           .arg(sourceName)
                           .arg(w)
                           .arg(h)
                           .arg(limit));
}
