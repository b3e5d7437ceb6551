// Feeds arbitrary bytes to the rebuild manifest reader: it must never crash, and every file it
// keeps must be one that a rebuild may delete (a clean path inside the picture folder).
#include "build/RebuildManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const RebuildManifest manifest =
        RebuildManifest::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &file : manifest.files())
        if (!RebuildManifest::isListable(file) || file.split(u'/').contains(QStringLiteral(".."))
            || file.startsWith(u'/'))
            std::abort();
    return 0;
}
