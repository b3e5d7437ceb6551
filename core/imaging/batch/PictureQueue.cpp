/*
 * Hands out picture indices, each with its memory already reserved. next tries takeFitting under
 * m_mutex, which guards the pending list, the sizes and the pass counts, and on refusal waits on
 * the budget with that mutex free.
 */
#include "imaging/batch/PictureQueue.h"

#include <QMutexLocker>
#include <algorithm>
#include <numeric>
#include <utility>

PictureQueue::PictureQueue(int count, MemoryBudget *budget, std::function<qint64(int)> bytesOf)
    : m_budget(budget), m_bytesOf(std::move(bytesOf)), m_bytes(std::max(count, 0)), m_passes(std::max(count, 0))
{
    m_pending.resize(std::max(count, 0));
    std::iota(m_pending.begin(), m_pending.end(), 0);
}

std::optional<PictureQueue::Turn> PictureQueue::next(const std::atomic_bool &stop)
{
    for (;;) {
        // Looked at only between attempts, so a waiting worker notices stop after the next
        // release.
        if (stop)
            return std::nullopt;
        // Must be read before the attempt, or a release just after the refusal could go unseen.
        const quint64 seen = m_budget ? m_budget->releases() : 0;
        {
            const QMutexLocker lock(&m_mutex);
            if (m_pending.isEmpty())
                return std::nullopt;
            if (std::optional<Turn> turn = takeFitting())
                return turn;
        }
        // Something is held (else the first picture would have fitted): its release comes.
        m_budget->waitForRelease(seen);
    }
}

std::optional<PictureQueue::Turn> PictureQueue::takeFitting()
{
    if (!m_budget)
        return Turn{m_pending.takeFirst(), {}};
    const int ahead = std::min<int>(m_pending.size(), lookAhead);
    for (int k = 0; k < ahead; ++k) {
        const int index = m_pending.at(k);
        if (std::optional<MemoryBudget::Reservation> held = m_budget->tryReserve(bytesOf(index))) {
            // Only a successful pick counts as a pass: if 0 and 1 do not fit and 2 does, 0 and 1
            // gain one each.
            for (int j = 0; j < k; ++j)
                ++m_passes[std::size_t(m_pending.at(j))];
            m_pending.removeAt(k);
            return Turn{index, std::move(*held)};
        }
        // After four passes, nothing behind this picture is tried until it fits.
        if (m_passes[std::size_t(index)] >= mostPasses)
            break;
    }
    return std::nullopt;
}

qint64 PictureQueue::bytesOf(int index)
{
    std::optional<qint64> &bytes = m_bytes[std::size_t(index)];
    // Computed with m_mutex held, so other workers calling next wait meanwhile.
    if (!bytes)
        bytes = m_bytesOf(index);
    return *bytes;
}
