#include "imaging/pixels/PixelBlocks.h"
#include "imaging/pixels/RowImage.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Width x height of a 24-bit picture just large enough for a reusable block.
constexpr int blockWidth = 2048;
constexpr int blockRows = int(largeBlockBytes / (blockWidth * 3)) + 1;

} // namespace

TEST(PixelBlocks, AFreedLargePictureLendsItsMemoryToTheNextOneOnTheThread)
{
    // On a thread of its own, which starts without spare blocks.
    std::thread([] {
        const uchar *first = nullptr;
        {
            const QImage a = newImage(blockWidth, blockRows + 1, QImage::Format_BGR888);
            ASSERT_FALSE(a.isNull());
            first = a.constBits();
        }
        const QImage smaller = newImage(blockWidth, blockRows, QImage::Format_BGR888);
        EXPECT_EQ(smaller.constBits(), first) << "a smaller picture fits the spare block";
        const QImage second = newImage(blockWidth, blockRows, QImage::Format_BGR888);
        EXPECT_NE(second.constBits(), first) << "a block in use is not lent twice";
        const QImage larger = newImage(blockWidth, 2 * blockRows, QImage::Format_BGR888);
        EXPECT_FALSE(larger.isNull());
        EXPECT_EQ(larger.bytesPerLine(), blockWidth * 3);
    }).join();
}

TEST(PixelBlocks, PicturesMayBeFreedOnAnotherThreadAndThreadsGiveTheirSparesBack)
{
    QImage made;
    std::thread maker([&] { made = createBitmap(blockWidth, blockRows, 24); });
    maker.join();
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.pixel(blockWidth - 1, blockRows - 1), qRgb(255, 255, 255));
    // Freed on a thread that then ends: the sanitizer's leak check sees the block given back.
    std::thread freer([picture = std::move(made)]() mutable { picture = QImage(); });
    freer.join();
    for (int i = 0; i < 4; ++i) {
        std::thread worker([] {
            QImage a = newImage(blockWidth, blockRows, QImage::Format_BGR888);
            QImage b = newImage(blockWidth, blockRows + 1, QImage::Format_BGR888);
            QImage c = newImage(blockWidth, blockRows + 2, QImage::Format_BGR888);
            ASSERT_FALSE(a.isNull() || b.isNull() || c.isNull());
        });
        worker.join();
    }
}
