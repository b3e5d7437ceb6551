// libFuzzer target: the EXIF reader and the reader of captions (EXIF, IPTC, XMP) on arbitrary file
// contents.
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/PhotoMetadata.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    exifOfBytes(bytes);
    photoTexts(bytes);
    return 0;
}
