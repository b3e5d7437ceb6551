// libFuzzer target: every picture decoder on arbitrary file contents. Decoding errors are expected
// (ZelError); crashes, hangs, leaks and out-of-bounds accesses are what the fuzzer looks for.
#include "base/HeadlessQt.h"
#include "base/ZelError.h"
#include "imaging/PictureFile.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace {

// Small enough that a hostile size field cannot make one run slow or the process run out of memory.
constexpr qint64 kFuzzPictureBytes = qint64(16) << 20;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    prepareHeadlessQt();
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const PictureFormat format :
         {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Gif, PictureFormat::Bmp}) {
        try {
            const QImage image = decodePicture(bytes, format, QStringLiteral("fuzz input"), kFuzzPictureBytes);
            if (image.isNull() || image.format() != QImage::Format_BGR888)
                __builtin_trap(); // a decoder must deliver a 24-bit picture or throw
        } catch (const ZelError &) {
        }
    }
    return 0;
}
