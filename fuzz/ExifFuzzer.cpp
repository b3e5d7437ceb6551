// libFuzzer target: the EXIF reader and the reader of captions (EXIF, IPTC, XMP) on arbitrary file
// contents.
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/PhotoMetadata.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    ExifInfo info;
    initExifInfo(info);
    readExifFromDevice(buffer, info);
    freeExifInfo(info);
    photoTexts(buffer.data());
    return 0;
}
