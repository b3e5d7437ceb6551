#pragma once
// The pictures of a run, handed out to workers in list order, each with the memory its load takes
// held from the build's budget. A picture that does not fit beside those being made is passed over
// for a later one that does, among the next few, so a worker goes on with small pictures while a
// large one waits for memory instead of waiting with it. A picture passed over a few times is
// passed no more: the workers then wait until it fits, so large pictures do not gather at the end
// of a run, where one would be made alone with the other workers idle.
//
// Thread contract: next is called on the workers and may block; the queue and the budget outlive
// every worker of the run.

#include "imaging/batch/MemoryBudget.h"

#include <QList>
#include <QMutex>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class PictureQueue {
public:
    // Pictures 0 to count - 1; bytesOf(i) is what picture i holds at its peak (asked once, on a
    // worker). Without a budget the pictures simply go in order.
    PictureQueue(int count, MemoryBudget *budget, std::function<qint64(int)> bytesOf);
    PictureQueue(const PictureQueue &) = delete;
    PictureQueue &operator=(const PictureQueue &) = delete;

    struct Turn {
        int index = 0;
        MemoryBudget::Reservation held;
    };
    // The next picture to make, or none when every picture is handed out or stop is set; waits
    // while none of the next few fits in the budget.
    std::optional<Turn> next(const std::atomic_bool &stop);

    // How far down the list a fitting picture is looked for, and how often one picture may be
    // passed over.
    static constexpr int lookAhead = 8;
    static constexpr int mostPasses = 4;

private:
    std::optional<Turn> takeFitting();
    qint64 bytesOf(int index);

    MemoryBudget *const m_budget;
    const std::function<qint64(int)> m_bytesOf;
    QMutex m_mutex;
    QList<int> m_pending;
    std::vector<std::optional<qint64>> m_bytes;
    std::vector<int> m_passes;
};
