#include "imaging/batch/MemoryBudget.h"
#include "imaging/batch/PictureQueue.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const std::atomic_bool goOn{false};

// The indices next hands out, one after another, until it has none or would wait.
std::vector<int> takeWhileFitting(PictureQueue &queue, int count)
{
    std::vector<int> taken;
    std::vector<PictureQueue::Turn> held;
    for (int k = 0; k < count; ++k) {
        std::optional<PictureQueue::Turn> turn = queue.next(goOn);
        taken.push_back(turn->index);
        held.push_back(std::move(*turn));
    }
    return taken;
}

} // namespace

TEST(MemoryBudget, WorkersTakeTurnsInsteadOfExceedingTheBudgetAndEveryPictureGoesOnce)
{
    MemoryBudget budget(1000);
    const int count = 400;
    // Each picture wants 600 bytes of a 1000-byte budget, so at most one at a time may be made;
    // every tenth asks for more than the whole budget and must be made alone.
    PictureQueue queue(count, &budget, [](int i) { return i % 10 == 7 ? 5000 : 600; });
    std::atomic_int inside{0};
    std::atomic_int mostInside{0};
    std::vector<std::atomic_int> handedOut(count);
    std::vector<std::unique_ptr<QThread>> workers;
    for (int k = 0; k < 8; ++k) {
        workers.emplace_back(QThread::create([&] {
            while (const std::optional<PictureQueue::Turn> turn = queue.next(goOn)) {
                ++handedOut[std::size_t(turn->index)];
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
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(handedOut[std::size_t(i)].load(), 1) << "picture " << i;
}

TEST(MemoryBudget, SmallRequestsShareTheBudgetAndMovedReservationsAreReleasedOnce)
{
    MemoryBudget budget(1000);
    std::optional<MemoryBudget::Reservation> a = budget.tryReserve(400);
    std::optional<MemoryBudget::Reservation> b = budget.tryReserve(500);
    ASSERT_TRUE(a && b) << "both fit at once";
    EXPECT_FALSE(budget.tryReserve(200)) << "a third does not fit beside them";
    EXPECT_EQ(budget.inUse(), 900);
    MemoryBudget::Reservation c = std::move(*a);
    *a = std::move(*b);
    EXPECT_EQ(budget.inUse(), 900);
    c = MemoryBudget::Reservation();
    EXPECT_EQ(budget.inUse(), 500);
    a.reset();
    b.reset();
    EXPECT_EQ(budget.inUse(), 0);
    EXPECT_TRUE(budget.tryReserve(5000)) << "more than the whole budget fits when nothing is held";
}

TEST(PictureQueue, PassesOverAPictureThatDoesNotFitAFewTimesThenWaitsForIt)
{
    MemoryBudget budget(100);
    // Another worker holds half the budget: picture 0 (80) must wait, the small ones go ahead of
    // it, but only four times; then the queue waits until picture 0 fits.
    std::optional<MemoryBudget::Reservation> other = budget.tryReserve(50);
    PictureQueue queue(12, &budget, [](int i) { return i == 0 ? 80 : 5; });
    EXPECT_EQ(takeWhileFitting(queue, PictureQueue::mostPasses), (std::vector<int>{1, 2, 3, 4}));

    std::atomic_int next{-1};
    std::unique_ptr<QThread> waiter(QThread::create([&] { next = queue.next(goOn)->index; }));
    waiter->start();
    EXPECT_FALSE(waiter->wait(100)) << "picture 5 does not pass picture 0 a fifth time";
    other.reset();
    ASSERT_TRUE(waiter->wait(10000));
    EXPECT_EQ(next.load(), 0);
}

TEST(PictureQueue, WithoutABudgetHandsOutThePicturesInOrderAndStopsWhenAsked)
{
    PictureQueue queue(3, nullptr, [](int) { return qint64(1) << 40; });
    EXPECT_EQ(takeWhileFitting(queue, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(queue.next(goOn)) << "none left";
    const std::atomic_bool stop{true};
    PictureQueue stopped(3, nullptr, [](int) { return 0; });
    EXPECT_FALSE(stopped.next(stop));
}
