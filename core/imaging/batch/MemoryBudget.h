#pragma once
// A memory budget shared by all workers of a build: before a worker loads a picture it reserves the
// bytes the load will take at its peak; a request that does not fit beside what others hold is
// refused, and the worker may wait for a release (PictureQueue passes it over for a picture that
// fits meanwhile). So sixteen workers on sixteen large pictures take turns instead of each taking
// its own share of memory. A request larger than the whole budget fits only when nothing is held.
//
// Thread contract: every member may be called on any thread; a Reservation is released on the
// thread that holds it. The budget must outlive its reservations.

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>
#include <optional>

class MemoryBudget {
public:
    // 64 MiB. A JPEG streamed to its crop asks for little more than its file; a progressive one for
    // the coefficients of the crop's rows (3 to 6 bytes a pixel) and a little for the other rows, so
    // two of 13 MP cut to a wide gallery still go side by side; a picture loaded whole (10 bytes a
    // pixel) runs alone when it asks for more than the budget.
    static constexpr qint64 defaultBytes = qint64(64) << 20;

    explicit MemoryBudget(qint64 bytes = defaultBytes) : m_total(bytes > 0 ? bytes : 1) {}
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

    // Holds bytes (at most the whole budget) when they fit beside what is held now; else none.
    std::optional<Reservation> tryReserve(qint64 bytes);
    // How many reservations were given back so far; waitForRelease(seen) returns once the count
    // has moved on from seen, so a release between a refused request and the wait is not missed.
    quint64 releases() const;
    void waitForRelease(quint64 seen);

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
    quint64 m_releases = 0;
};
