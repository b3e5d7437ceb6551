#include "imaging/PixelBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kSparesPerThread = 2;

struct Block {
    void *pixels = nullptr;
    size_t bytes = 0;
};

// Set once this thread's spares are gone, so that images freed later in the thread's end (by other
// thread-local or static objects) free their blocks directly.
thread_local bool tSparesEnded = false;

// The blocks this thread freed last.
class SpareBlocks {
public:
    SpareBlocks() = default;
    SpareBlocks(const SpareBlocks &) = delete;
    SpareBlocks &operator=(const SpareBlocks &) = delete;
    ~SpareBlocks()
    {
        for (const Block &b : FBlocks)
            std::free(b.pixels);
        tSparesEnded = true;
    }

    // The smallest spare of at least bytes, taken out; an empty block when none is big enough.
    Block Take(size_t bytes)
    {
        auto best = FBlocks.end();
        for (auto it = FBlocks.begin(); it != FBlocks.end(); ++it) {
            if (it->bytes >= bytes && (best == FBlocks.end() || it->bytes < best->bytes))
                best = it;
        }
        if (best == FBlocks.end())
            return {};
        const Block b = *best;
        FBlocks.erase(best);
        return b;
    }

    // Keeps b; beyond kSparesPerThread the smallest spare is freed, as it fits the fewest pictures.
    void Keep(const Block &b)
    {
        FBlocks.push_back(b);
        if (FBlocks.size() <= kSparesPerThread)
            return;
        const auto smallest = std::min_element(FBlocks.begin(), FBlocks.end(),
                                               [](const Block &x, const Block &y) { return x.bytes < y.bytes; });
        std::free(smallest->pixels);
        FBlocks.erase(smallest);
    }

private:
    std::vector<Block> FBlocks;
};

thread_local SpareBlocks tSpares;

Block AllocateBlock(size_t bytes)
{
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void *pixels = std::aligned_alloc(kHugePage, rounded);
    if (!pixels)
        return {};
#ifdef MADV_HUGEPAGE
    madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return {pixels, rounded};
}

// The QImage clean-up function; info is the image's Block, allocated with new.
void ReleaseBlock(void *info)
{
    const Block *block = static_cast<Block *>(info);
    if (tSparesEnded)
        std::free(block->pixels);
    else
        tSpares.Keep(*block);
    delete block;
}

} // namespace

QImage NewImageOnLargeBlock(int w, int h, qsizetype bytesPerLine, QImage::Format format)
{
    const size_t bytes = size_t(bytesPerLine) * size_t(h);
    Block block = tSparesEnded ? Block() : tSpares.Take(bytes);
    if (!block.pixels)
        block = AllocateBlock(bytes);
    if (!block.pixels)
        return {};
    return QImage(static_cast<uchar *>(block.pixels), w, h, bytesPerLine, format, ReleaseBlock, new Block(block));
}
