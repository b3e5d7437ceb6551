#pragma once
// A memory budget shared by all workers of a build: before a worker loads a picture it reserves the
// bytes the load will take at its peak, and waits while other workers hold too much of the budget.
// So sixteen workers on sixteen large pictures take turns instead of each taking its own share of
// memory. A request larger than the whole budget waits until it is the only one running.
//
// Thread contract: reserve is called on worker threads and may block; a Reservation is released on
// the thread that holds it. The budget must outlive its reservations.

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

class MemoryBudget {
public:
    // 128 MiB. A JPEG streamed to its crop asks for little more than its file; a progressive one for
    // the coefficients of the whole picture (3 to 6 bytes a pixel), so two of 13 MP still run side by
    // side (with 64 MiB they took turns, which made sets of progressive photos 25 % slower); a
    // picture loaded whole (10 bytes a pixel) runs alone when it asks for more than the budget.
    static constexpr qint64 kDefaultBytes = qint64(128) << 20;

    explicit MemoryBudget(qint64 bytes = kDefaultBytes) : m_total(bytes > 0 ? bytes : 1) {}
    MemoryBudget(const MemoryBudget &) = delete;
    MemoryBudget &operator=(const MemoryBudget &) = delete;

    // Bytes held until it goes; an empty one (the default) holds nothing.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation &&other) noexcept : m_budget(other.m_budget), m_bytes(other.m_bytes)
        {
            other.m_budget = nullptr;
        }
        Reservation &operator=(Reservation &&other) noexcept;
        ~Reservation() { release(); }

    private:
        friend class MemoryBudget;
        Reservation(MemoryBudget *budget, qint64 bytes) : m_budget(budget), m_bytes(bytes) {}
        void release();

        MemoryBudget *m_budget = nullptr;
        qint64 m_bytes = 0;
    };

    // Waits until bytes (at most the whole budget) are free and holds them.
    Reservation reserve(qint64 bytes);

    qint64 total() const { return m_total; }
    // The bytes held now, and the most ever held at once.
    qint64 inUse() const;
    qint64 peak() const;

private:
    void give(qint64 bytes);

    const qint64 m_total;
    mutable QMutex m_mutex;
    QWaitCondition m_freed;
    qint64 m_inUse = 0;
    qint64 m_peak = 0;
};
