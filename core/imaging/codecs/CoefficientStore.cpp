#include "imaging/codecs/CoefficientStore.h"

#include <jerror.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// A packed block: its 64-bit mask of nonzero coefficients in four words, then those coefficients.
constexpr std::size_t maskWords = 4;
constexpr std::size_t mostPackedWords = maskWords + DCTSIZE2;

// Bit k set where coefficient k is not zero.
std::uint64_t nonzeroMask(const JCOEF *block)
{
    std::uint64_t mask = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < DCTSIZE2; i += 16) {
        const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + i)), zero);
        const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + i + 8)), zero);
        const auto zeros = std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_packs_epi16(low, high))));
        mask |= (~zeros & 0xFFFF) << i;
    }
#else
    for (int k = 0; k < DCTSIZE2; ++k)
        mask |= std::uint64_t(block[k] != 0) << k;
#endif
    return mask;
}

void packBlock(const JCOEF *block, JCOEF *&out)
{
    const std::uint64_t mask = nonzeroMask(block);
    for (std::size_t w = 0; w < maskWords; ++w)
        out[w] = JCOEF(std::uint16_t(mask >> (16 * w)));
    out += maskWords;
    for (std::uint64_t rest = mask; rest != 0; rest &= rest - 1)
        *out++ = block[__builtin_ctzll(rest)];
}

const JCOEF *unpackBlock(const JCOEF *in, JCOEF *block)
{
    std::uint64_t mask = 0;
    for (std::size_t w = 0; w < maskWords; ++w)
        mask |= std::uint64_t(std::uint16_t(in[w])) << (16 * w);
    in += maskWords;
    for (; mask != 0; mask &= mask - 1)
        block[__builtin_ctzll(mask)] = *in++;
    return in;
}

// Runs step inside the decoder, where no exception may pass: a failed step (false) or an allocation
// that fails leaves through the decoder's own error exit, with nothing of step's left to destroy.
template <typename Step> void leaveUnless(j_common_ptr info, Step step)
{
    int error = 0;
    try {
        if (!step())
            error = JERR_BAD_VIRTUAL_ACCESS;
    } catch (const std::bad_alloc &) {
        error = JERR_OUT_OF_MEMORY;
    }
    if (error == 0)
        return;
    info->err->msg_code = error;
    (*info->err->error_exit)(info);
}

} // namespace

// One virtual block array: rows [wholeFirst, wholeEnd) held whole, the others packed; a window of
// up to maxAccess rows holds unpacked copies of the rows handed out that are not whole.
class CoefficientStore::BlockArray {
    struct Free {
        void operator()(JCOEF *rows) const { std::free(rows); }
    };
    using Rows = std::unique_ptr<JCOEF[], Free>;

public:
    BlockArray(CoefficientStore &store, JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess,
               JDIMENSION wholeFirst, JDIMENSION wholeEnd)
        : m_store(store), m_blocksPerRow(blocksPerRow), m_rows(rows), m_maxAccess(maxAccess),
          m_wholeFirst(std::min(wholeFirst, rows)), m_wholeEnd(std::clamp(wholeEnd, m_wholeFirst, rows))
    {
    }
    void realize()
    {
        m_whole = zeroedRows(m_wholeEnd - m_wholeFirst);
        m_window = zeroedRows(m_maxAccess);
        m_pointers.assign(m_maxAccess, nullptr);
        m_packed.resize(m_rows);
        m_scratch.resize(std::size_t(m_blocksPerRow) * mostPackedWords);
        setHeld(rowsBytes(m_wholeEnd - m_wholeFirst) + rowsBytes(m_maxAccess) + bytesOf(m_scratch));
    }

    // Null for an access outside the array or wider than announced.
    JBLOCKARRAY access(JDIMENSION first, JDIMENSION count, bool writable)
    {
        if (count == 0 || count > m_maxAccess || first > m_rows || count > m_rows - first)
            return nullptr;
        if (first >= m_wholeFirst && first + count <= m_wholeEnd) {
            flushWindow();
            for (JDIMENSION k = 0; k < count; ++k)
                m_pointers[k] = wholeRow(first + k);
            return m_pointers.data();
        }
        if (first != m_windowFirst || count != m_windowCount) {
            flushWindow();
            for (JDIMENSION k = 0; k < count; ++k)
                loadRow(first + k, windowRow(k));
            m_windowFirst = first;
            m_windowCount = count;
        }
        m_windowDirty = m_windowDirty || writable;
        for (JDIMENSION k = 0; k < count; ++k)
            m_pointers[k] = windowRow(k);
        return m_pointers.data();
    }

private:
    template <typename T> static long long bytesOf(const std::vector<T> &v)
    {
        return (long long)(v.capacity() * sizeof(T));
    }

    bool isWhole(JDIMENSION row) const { return row >= m_wholeFirst && row < m_wholeEnd; }
    JBLOCKROW wholeRow(JDIMENSION row) { return blockRow(m_whole, row - m_wholeFirst); }
    JBLOCKROW windowRow(JDIMENSION k) { return blockRow(m_window, k); }
    JBLOCKROW blockRow(const Rows &rows, JDIMENSION k)
    {
        return reinterpret_cast<JBLOCKROW>(rows.get() + std::size_t(k) * m_blocksPerRow * DCTSIZE2);
    }
    long long rowsBytes(JDIMENSION count) const { return (long long)(sizeof(JBLOCK)) * m_blocksPerRow * count; }
    // Zeroed by the system as its pages are first touched, so rows never reached take no memory.
    Rows zeroedRows(JDIMENSION count) const
    {
        void *rows = std::calloc(std::size_t(count) * m_blocksPerRow, sizeof(JBLOCK));
        if (!rows && count > 0)
            throw std::bad_alloc();
        return Rows(static_cast<JCOEF *>(rows));
    }

    std::size_t rawWords() const { return std::size_t(m_blocksPerRow) * DCTSIZE2; }

    void loadRow(JDIMENSION row, JBLOCKROW to)
    {
        const std::size_t rowBytes = sizeof(JBLOCK) * m_blocksPerRow;
        if (isWhole(row)) {
            std::memcpy(to, wholeRow(row), rowBytes);
            return;
        }
        const std::vector<JCOEF> &packed = m_packed[row];
        if (packed.size() == rawWords()) {
            std::memcpy(to, packed.data(), rowBytes);
            return;
        }
        std::memset(to, 0, rowBytes);
        if (packed.empty())
            return; // never written: all zero, as the decoder asks
        const JCOEF *in = packed.data();
        for (JDIMENSION b = 0; b < m_blocksPerRow; ++b)
            in = unpackBlock(in, to[b]);
    }

    // Packs the row, or keeps it as it is when packing would not make it smaller (a row of raw
    // size is never a packed one, which is always smaller).
    void storeRow(JDIMENSION row, const JBLOCKROW from)
    {
        if (isWhole(row)) {
            std::memcpy(wholeRow(row), from, sizeof(JBLOCK) * m_blocksPerRow);
            return;
        }
        JCOEF *out = m_scratch.data();
        for (JDIMENSION b = 0; b < m_blocksPerRow; ++b)
            packBlock(from[b], out);
        const auto packedWords = std::size_t(out - m_scratch.data());
        const JCOEF *first = packedWords < rawWords() ? m_scratch.data() : from[0];
        const std::size_t size = std::min(packedWords, rawWords());
        std::vector<JCOEF> &packed = m_packed[row];
        const long long before = bytesOf(packed);
        // Rows grow scan by scan: room for half as much again spares most reallocations.
        if (size > packed.capacity())
            packed.reserve(std::min(size + size / 2, rawWords()));
        packed.assign(first, first + size);
        setHeld(m_held + bytesOf(packed) - before);
    }

    void flushWindow()
    {
        if (m_windowDirty)
            for (JDIMENSION k = 0; k < m_windowCount; ++k)
                storeRow(m_windowFirst + k, windowRow(k));
        m_windowDirty = false;
        m_windowCount = 0;
    }

    void setHeld(long long bytes)
    {
        m_store.account(bytes - m_held);
        m_held = bytes;
    }

    CoefficientStore &m_store;
    const JDIMENSION m_blocksPerRow;
    const JDIMENSION m_rows;
    const JDIMENSION m_maxAccess;
    const JDIMENSION m_wholeFirst;
    const JDIMENSION m_wholeEnd;
    Rows m_whole; // blocks of 64 coefficients, row after row
    Rows m_window;
    std::vector<JBLOCKROW> m_pointers;
    std::vector<std::vector<JCOEF>> m_packed;
    std::vector<JCOEF> m_scratch;
    JDIMENSION m_windowFirst = 0;
    JDIMENSION m_windowCount = 0;
    bool m_windowDirty = false;
    long long m_held = 0;
};

CoefficientStore::CoefficientStore() = default;
CoefficientStore::~CoefficientStore() = default;

void CoefficientStore::install(j_decompress_ptr info, int firstIMcuRow, int endIMcuRow)
{
    m_firstIMcuRow = std::max(firstIMcuRow, 0);
    m_endIMcuRow = std::max(endIMcuRow, m_firstIMcuRow);
    info->client_data = this;
    m_realizeOthers = info->mem->realize_virt_arrays;
    info->mem->request_virt_barray = requestArray;
    info->mem->realize_virt_arrays = realizeArrays;
    info->mem->access_virt_barray = accessArray;
}

CoefficientStore &CoefficientStore::of(j_common_ptr info)
{
    return *static_cast<CoefficientStore *>(info->client_data);
}

void CoefficientStore::account(long long change)
{
    m_held += change;
    m_peak = std::max(m_peak, m_held);
}

jvirt_barray_ptr CoefficientStore::requestArray(j_common_ptr info, int, boolean, JDIMENSION blocksPerRow,
                                                JDIMENSION rows, JDIMENSION maxAccess)
{
    // Every array is zero until written, which is what the decoder asks for.
    CoefficientStore &store = of(info);
    const auto &decompress = *reinterpret_cast<j_decompress_ptr>(info);
    // The array has a whole number of iMCU rows, so its rows per iMCU row are the component's.
    const JDIMENSION perIMcuRow = std::max<JDIMENSION>(rows / std::max<JDIMENSION>(decompress.total_iMCU_rows, 1), 1);
    leaveUnless(info, [&] {
        store.m_arrays.push_back(std::make_unique<BlockArray>(
            store, blocksPerRow, rows, std::max<JDIMENSION>(maxAccess, 1),
            JDIMENSION(store.m_firstIMcuRow) * perIMcuRow, JDIMENSION(store.m_endIMcuRow) * perIMcuRow));
        return true;
    });
    return reinterpret_cast<jvirt_barray_ptr>(store.m_arrays.back().get());
}

void CoefficientStore::realizeArrays(j_common_ptr info)
{
    CoefficientStore &store = of(info);
    store.m_realizeOthers(info);
    leaveUnless(info, [&] {
        for (const std::unique_ptr<BlockArray> &array : store.m_arrays)
            array->realize();
        return true;
    });
}

JBLOCKARRAY CoefficientStore::accessArray(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION firstRow,
                                          JDIMENSION rowCount, boolean writable)
{
    JBLOCKARRAY rows = nullptr;
    leaveUnless(info, [&] {
        rows = reinterpret_cast<BlockArray *>(array)->access(firstRow, rowCount, writable != 0);
        return rows != nullptr;
    });
    return rows;
}
