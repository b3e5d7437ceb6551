/*
 * Keeps one count of held bytes under a mutex: tryReserve raises it and returns a Reservation,
 * whose release goes through give to lower it and wake every waiter.
 */
#include "imaging/batch/MemoryBudget.h"

#include <QMutexLocker>
#include <algorithm>

MemoryBudget::Reservation &MemoryBudget::Reservation::operator=(Reservation &&other) noexcept
{
    if (this != &other) {
        release();
        m_budget = other.m_budget;
        m_bytes = other.m_bytes;
        // The source must forget its budget, or its destructor would give the same bytes back
        // twice.
        other.m_budget = nullptr;
    }
    return *this;
}

void MemoryBudget::Reservation::release()
{
    if (m_budget)
        m_budget->give(m_bytes);
    m_budget = nullptr;
}

std::optional<MemoryBudget::Reservation> MemoryBudget::tryReserve(qint64 bytes)
{
    // Clamping keeps m_inUse within the total: of 64 MiB with 40 held, 30 more is refused and 24
    // fits.
    const qint64 wanted = std::clamp<qint64>(bytes, 0, m_total);
    const QMutexLocker lock(&m_mutex);
    if (m_inUse > 0 && m_inUse + wanted > m_total)
        return std::nullopt;
    m_inUse += wanted;
    m_peak = std::max(m_peak, m_inUse);
    return Reservation(this, wanted);
}

quint64 MemoryBudget::releases() const
{
    const QMutexLocker lock(&m_mutex);
    return m_releases;
}

void MemoryBudget::waitForRelease(quint64 seen)
{
    QMutexLocker lock(&m_mutex);
    // Tested under the lock, so a release already counted ends the wait at once and a spurious
    // wake-up does not.
    while (m_releases == seen)
        m_freed.wait(&m_mutex);
}

void MemoryBudget::give(qint64 bytes)
{
    const QMutexLocker lock(&m_mutex);
    m_inUse -= bytes;
    ++m_releases;
    m_freed.wakeAll();
}

qint64 MemoryBudget::inUse() const
{
    const QMutexLocker lock(&m_mutex);
    return m_inUse;
}

qint64 MemoryBudget::peak() const
{
    const QMutexLocker lock(&m_mutex);
    return m_peak;
}
