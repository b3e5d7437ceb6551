#pragma once
// Memory for large pictures.
//
// A block is aligned to 2 MiB and advised for transparent huge pages: first touching a 72 MB picture
// then costs a few dozen page faults instead of eighteen thousand. Freed blocks are kept for reuse:
// each thread keeps the last two it freed, and the next large picture made on that thread takes the
// smallest of them that is big enough. A worker that decodes photo after photo then writes into pages
// that are already mapped, instead of having the kernel clear fresh ones for every picture, which
// costs about half as much as the decoding. The memory kept is at most two blocks per thread and at
// most spareBlocksCap bytes for all threads together, so that more workers do not keep more memory
// beside a build's budget; a block that would go beyond it is freed. A thread's spares go back when
// the thread ends.
//
// Safe on any thread; an image may be freed on another thread than the one that made it.

#include <QImage>

// Blocks from this size on are worth huge pages and reuse; smaller pictures are plain QImages.
constexpr qsizetype largeBlockBytes = qsizetype(8) << 20;

// What all threads together keep in spare blocks at most.
constexpr qsizetype spareBlocksCap = qsizetype(128) << 20;

// The bytes all threads keep in spare blocks now.
qsizetype spareBlockBytes();

// A picture whose bytesPerLine x h bytes of pixel memory are a large block, not initialised; none
// when memory runs out.
QImage newImageOnLargeBlock(int w, int h, qsizetype bytesPerLine, QImage::Format format);
