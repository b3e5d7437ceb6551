// Feeds arbitrary bytes to the project-file reader: it must fail cleanly, never crash or hang.
#include "base/ZelError.h"
#include "generator/GallerySettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    GallerySettings object;
    try {
        object.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const ZelError &) {
    }
    return 0;
}
