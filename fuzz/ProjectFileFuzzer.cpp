// Feeds arbitrary bytes to the project-file reader: it must fail cleanly, never crash or hang.
#include "generator/ComZelCSS1.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TComZelCSS1 object;
    object.LoadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
