// What a build holds at its peak, counted by the sanitizer's allocator, against what it reserves
// from the memory budget: each format's load and outputs are reserved at least at their true peak,
// and more workers do not hold more.
#include "TestPictures.h"
#include "imaging/batch/BatchResizer.h"
#include "imaging/batch/MemoryBudget.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/PixelBlocks.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <webp/encode.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set only for compilers that know __has_feature and report the address sanitizer. The two
// conditions stay nested because a compiler without __has_feature could not parse the inner one.
#define ZEL_COUNTS_ALLOCATIONS 1
#endif
#endif

#ifdef ZEL_COUNTS_ALLOCATIONS
#include <sanitizer/allocator_interface.h>

namespace {

// Running balance of bytes allocated and released since the hooks were installed. It is atomic
// because the hooks run on whichever thread allocates, workers included.
std::atomic<qint64> gHeld{0};
// Highest balance seen since the last reset in peakDuring.
std::atomic<qint64> gPeak{0};

void countAllocation(const volatile void *, size_t size)
{
    const qint64 held = gHeld += qint64(size);
    qint64 peak = gPeak.load();
    // A failed exchange loads the current peak into the local variable, so the loop ends either
    // when this value is stored or when another thread has stored one at least as high.
    while (held > peak && !gPeak.compare_exchange_weak(peak, held)) {
    }
}

void countRelease(const volatile void *pointer)
{
    // The release hook gets only the pointer, so the size is asked of the sanitizer while the
    // block is still known to it.
    gHeld -= qint64(__sanitizer_get_allocated_size(const_cast<const void *>(pointer)));
}

// The most bytes held at once during work, beyond what was held when it started.
qint64 peakDuring(const std::function<void()> &work)
{
    // The static makes the hooks go in once per process; installing them at each call would count
    // every block several times.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(countAllocation, countRelease) != 0;
    EXPECT_TRUE(installed);
    // The balance can start at any value, even below zero when blocks from before the installation
    // are released, so only the difference from here is meaningful. Two measurements must not
    // overlap, as they share the peak.
    const qint64 before = gHeld.load();
    gPeak = before;
    work();
    return gPeak.load() - before;
}

QByteArray webpOf(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    uint8_t *out = nullptr;
    // The encoder needs the stride because QImage may pad its rows. The buffer it returns belongs
    // to libwebp, so the bytes are copied before WebPFree releases it.
    const size_t size = WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(), int(rgb.bytesPerLine()), 90, &out);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

class MemoryPeak : public ::testing::Test {
protected:
    // Builds jobs with threads workers sharing budget; the most bytes held meanwhile.
    qint64 peakOfBuild(const QList<ResizeJob> &jobs, int threads, MemoryBudget &budget)
    {
        BatchResizer compo;
        compo.setOutputFolder(dir.filePath("out/img"));
        compo.aspectWidth = 720;
        compo.aspectHeight = 300;
        compo.thumbWidth = 114;
        compo.thumbHeight = 60;
        compo.halfSize = true;
        compo.setThreadCount(threads);
        compo.memoryBudget = &budget;
        // The resizer and both spies are built before the measurement, so what they allocate on
        // construction is not counted.
        QSignalSpy ended(&compo, &BatchResizer::workersFinished);
        QSignalSpy failed(&compo, &BatchResizer::pictureFailed);
        const qint64 peak = peakDuring([&] {
            EXPECT_TRUE(compo.start(jobs));
            EXPECT_TRUE(ended.wait(120000));
        });
        EXPECT_EQ(failed.count(), 0);
        return peak;
    }

    QString picture(const QString &name, const QByteArray &bytes) const
    {
        return writeTempFile(dir.path(), name, bytes);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(MemoryPeak, EachFormatIsReservedAtLeastAtWhatItsPictureHolds)
{
    const QImage photo = randomPicture(9, 7, 3).scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const struct {
        const char *what;
        QString file;
    } cases[] = {
        {"JPEG", picture("p.jpg", encodeJpeg(photo.convertToFormat(QImage::Format_BGR888), 90))},
        {"PNG, streamed", picture("p.png", qtEncoded(photo, "PNG"))},
        {"PNG with alpha, streamed", picture("a.png", qtEncoded(photo.convertToFormat(QImage::Format_ARGB32), "PNG"))},
        {"WebP", picture("p.webp", webpOf(photo))},
        {"BMP, whole", picture("p.bmp", qtEncoded(photo, "BMP"))},
        {"PNG enlarged, whole", picture("small.png", qtEncoded(photo.scaled(400, 300), "PNG"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(QFileInfo(c.file).size(), 0) << "written by Qt";
        // A budget of 2^40 bytes is far more than these pictures need, so it limits nothing and
        // its peak shows what the build reserved. The bytes really held must not exceed that.
        MemoryBudget budget(qint64(1) << 40);
        const qint64 held = peakOfBuild({ResizeJob{c.file, 0, {}}}, 1, budget);
        EXPECT_GE(budget.peak(), held);
    }
}

TEST_F(MemoryPeak, FourWorkersOnLargePicturesHoldNoMoreThanTheBudgetBesidesTheSpareBlocks)
{
    const QImage large = randomPicture(9, 7, 5).scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QList<ResizeJob> streamed = {{picture("a.png", qtEncoded(large, "PNG")), 0, {}},
                                       {picture("b.png", qtEncoded(large.mirrored(), "PNG")), 0, {}}};
    // 16 MB (16,777,216 bytes), while one 4000 x 3000 picture at four bytes a pixel takes
    // 48,000,000. The limits below can hold only if the pictures are worked on in parts.
    MemoryBudget budget(qint64(16) << 20);
    const qint64 held = peakOfBuild(streamed, 4, budget);
    EXPECT_LE(budget.peak(), budget.total());
    EXPECT_LE(held, budget.total() + spareBlocksCap) << "two pictures of 48 MB each when decoded whole";
    EXPECT_LT(held, qint64(4000) * 3000 * 4) << "not even one of them whole";
    // Loaded whole (BMP) and each larger than the budget: they go one at a time whatever the workers.
    const QImage bmp = large.scaled(2000, 1500);
    QList<ResizeJob> whole;
    for (int i = 0; i < 4; ++i)
        whole.append({picture(QString("w%1.bmp").arg(i), qtEncoded(bmp, "BMP")), 0, {}});
    // Each run gets its own budget, and the single worker sets the measure for the four.
    MemoryBudget alone(qint64(16) << 20);
    const qint64 oneWorker = peakOfBuild(whole, 1, alone);
    MemoryBudget shared(qint64(16) << 20);
    const qint64 fourWorkers = peakOfBuild(whole, 4, shared);
    EXPECT_LE(fourWorkers, oneWorker + spareBlocksCap);
    // Two pictures held together would come to about twice the single worker's peak, which this
    // bound rules out.
    EXPECT_LT(fourWorkers, 2 * oneWorker) << "never two of them at once";
}

#else

// Without the sanitizer the hooks do not exist. The skipped test keeps the gap visible in the
// results instead of letting the suite vanish.
TEST(MemoryPeak, NeedsTheSanitizersAllocatorToCount)
{
    GTEST_SKIP() << "allocations are counted through the address sanitizer's hooks";
}

#endif
