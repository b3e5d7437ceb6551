#include "imaging/pixels/PixelBlocks.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr size_t hugePage = size_t(2) << 20;
constexpr size_t sparesPerThread = 2;

struct Block {
    void *pixels = nullptr;
    size_t bytes = 0;
};

// The bytes in the spares of all threads.
std::atomic<size_t> gSpareBytes{0};

// Counts bytes as kept when they fit under spareBlocksCap beside what all threads keep.
bool claimSpareBytes(size_t bytes)
{
    size_t kept = gSpareBytes.load();
    do {
        if (kept + bytes > size_t(spareBlocksCap))
            return false;
    } while (!gSpareBytes.compare_exchange_weak(kept, kept + bytes));
    return true;
}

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
        for (const Block &b : m_blocks)
            drop(b);
        tSparesEnded = true;
    }

    // The smallest spare of at least bytes, taken out; an empty block when none is big enough.
    Block take(size_t bytes)
    {
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it) {
            if (it->bytes >= bytes && (best == m_blocks.end() || it->bytes < best->bytes))
                best = it;
        }
        if (best == m_blocks.end())
            return {};
        const Block b = *best;
        m_blocks.erase(best);
        gSpareBytes -= b.bytes;
        return b;
    }

    // Keeps b; beyond sparesPerThread the smallest spare is freed, as it fits the fewest pictures, and
    // b itself when it does not fit under the cap of all threads.
    void keep(const Block &b)
    {
        if (!claimSpareBytes(b.bytes)) {
            std::free(b.pixels);
            return;
        }
        m_blocks.push_back(b);
        if (m_blocks.size() <= sparesPerThread)
            return;
        const auto smallest = std::min_element(m_blocks.begin(), m_blocks.end(),
                                               [](const Block &x, const Block &y) { return x.bytes < y.bytes; });
        drop(*smallest);
        m_blocks.erase(smallest);
    }

private:
    static void drop(const Block &b)
    {
        gSpareBytes -= b.bytes;
        std::free(b.pixels);
    }

    std::vector<Block> m_blocks;
};

thread_local SpareBlocks tSpares;

Block allocateBlock(size_t bytes)
{
    const size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void *pixels = std::aligned_alloc(hugePage, rounded);
    if (!pixels)
        return {};
#ifdef MADV_HUGEPAGE
    madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return {pixels, rounded};
}

// The QImage clean-up function; info is the image's Block, allocated with new.
void releaseBlock(void *info)
{
    const Block *block = static_cast<Block *>(info);
    if (tSparesEnded)
        std::free(block->pixels);
    else
        tSpares.keep(*block);
    delete block;
}

} // namespace

qsizetype spareBlockBytes()
{
    return qsizetype(gSpareBytes.load());
}

QImage newImageOnLargeBlock(int w, int h, qsizetype bytesPerLine, QImage::Format format)
{
    const size_t bytes = size_t(bytesPerLine) * size_t(h);
    Block block = tSparesEnded ? Block() : tSpares.take(bytes);
    if (!block.pixels)
        block = allocateBlock(bytes);
    if (!block.pixels)
        return {};
    return QImage(static_cast<uchar *>(block.pixels), w, h, bytesPerLine, format, releaseBlock, new Block(block));
}
