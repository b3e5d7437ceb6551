#include "imaging/MemoryBudget.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

TEST(MemoryBudget, WorkersTakeTurnsInsteadOfExceedingTheBudget)
{
    MemoryBudget budget(1000);
    std::atomic_int inside{0};
    std::atomic_int mostInside{0};
    std::vector<std::unique_ptr<QThread>> workers;
    // Eight workers, each wanting 600 bytes of a 1000-byte budget many times over: at most one at a
    // time may hold it. The last asks for more than the whole budget and must run alone.
    for (int k = 0; k < 8; ++k) {
        workers.emplace_back(QThread::create([&, k] {
            for (int round = 0; round < 200; ++round) {
                const MemoryBudget::Reservation held = budget.reserve(k == 7 ? 5000 : 600);
                const int now = ++inside;
                int seen = mostInside.load();
                while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
                }
                --inside;
            }
        }));
    }
    for (auto &w : workers)
        w->start();
    for (auto &w : workers)
        w->wait();
    EXPECT_EQ(mostInside.load(), 1);
    EXPECT_LE(budget.peak(), 1000);
    EXPECT_EQ(budget.inUse(), 0) << "every reservation was given back";
}

TEST(MemoryBudget, SmallRequestsShareTheBudgetAndMovedReservationsAreReleasedOnce)
{
    MemoryBudget budget(1000);
    MemoryBudget::Reservation a = budget.reserve(400);
    MemoryBudget::Reservation b = budget.reserve(500);
    EXPECT_EQ(budget.inUse(), 900) << "both fit at once";
    MemoryBudget::Reservation c = std::move(a);
    a = std::move(b);
    EXPECT_EQ(budget.inUse(), 900);
    c = MemoryBudget::Reservation();
    EXPECT_EQ(budget.inUse(), 500);
    a = MemoryBudget::Reservation();
    EXPECT_EQ(budget.inUse(), 0);
}
