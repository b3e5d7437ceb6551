#pragma once
// The coefficient buffers of a multi-scan (progressive) JPEG decode, kept small when only a band of
// the picture is wanted. libjpeg holds every coefficient of the picture until its last scan: 2 bytes
// for each of 64 coefficients of every block, 3 to 6 bytes a pixel. Here only the block rows of the
// wanted band (with a margin) are held that way; every other row is held packed, with just its
// nonzero coefficients, which after the scans are typically a fifth of them. The decoder still reads
// and writes each row exactly (a later scan refines the coefficients an earlier one left), so the
// rows it hands out are those of the plain buffers.
//
// install() replaces the virtual block arrays of one decompressor's memory manager; the store must
// outlive the decompressor's image (jpeg_abort or jpeg_destroy). Not thread-safe; one per decoder.

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <vector>

class CoefficientStore {
public:
    CoefficientStore();
    ~CoefficientStore();
    CoefficientStore(const CoefficientStore &) = delete;
    CoefficientStore &operator=(const CoefficientStore &) = delete;

    // Takes over info's virtual block arrays; rows of iMCU rows [firstRow, endRow) are held whole.
    // Call after jpeg_read_header and before jpeg_start_decompress.
    void install(j_decompress_ptr info, int firstIMcuRow, int endIMcuRow);

    // The bytes the buffers hold now, whole and packed, and the most they held.
    long long heldBytes() const { return m_held; }
    long long peakBytes() const { return m_peak; }

    class BlockArray;

private:
    static jvirt_barray_ptr requestArray(j_common_ptr info, int pool, boolean preZero, JDIMENSION blocksPerRow,
                                         JDIMENSION rows, JDIMENSION maxAccess);
    static void realizeArrays(j_common_ptr info);
    static JBLOCKARRAY accessArray(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION firstRow, JDIMENSION rowCount,
                                   boolean writable);
    static CoefficientStore &of(j_common_ptr info);
    void account(long long change);

    std::vector<std::unique_ptr<BlockArray>> m_arrays;
    void (*m_realizeOthers)(j_common_ptr) = nullptr;
    int m_firstIMcuRow = 0;
    int m_endIMcuRow = 0;
    long long m_held = 0;
    long long m_peak = 0;
};
