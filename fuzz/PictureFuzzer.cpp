// libFuzzer target: every picture decoder on arbitrary file contents (and the JPEG region decoder on
// a crop of the picture's middle, streamed into the box shrink), with the limits the program
// itself runs with (the pixel limit and the byte limit per picture), so what a hostile header can
// ask for within them is fuzzed too. Decoding errors are expected (ZelError); crashes, hangs, leaks
// and out-of-bounds accesses are what the fuzzer looks for.
#include "base/HeadlessQt.h"
#include "base/ZelError.h"
#include "imaging/codecs/JpegRegionDecoder.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/BoxShrinker.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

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
    for (const PictureFormat format : {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Gif, PictureFormat::Bmp,
                                       PictureFormat::Heif, PictureFormat::Webp}) {
        try {
            const QImage image = decodePicture(bytes, format, QStringLiteral("fuzz input"));
            if (image.isNull() || image.format() != QImage::Format_BGR888)
                __builtin_trap(); // a decoder must deliver a 24-bit picture or throw
        } catch (const ZelError &) {
        }
    }
    try {
        JpegRegionDecoder decoder(bytes, QStringLiteral("fuzz input"));
        const QSize size = decoder.storedSize();
        const Rect middle{size.width() / 4, size.height() / 4, size.width() - size.width() / 4,
                          size.height() - size.height() / 4};
        const QSize window(rectWidth(middle), rectHeight(middle));
        const Orientation turned = Orientation::fromExif(6);
        if (decoder.decodesColor() && BoxShrinker::shrinks(turned.apply(window), {1, 1})) {
            BoxShrinker shrinker(window, turned, {1, 1});
            decoder.decode(middle, 1, [&](const uchar *first, qsizetype stride, int count) {
                shrinker.addRows(first, stride, count);
            });
        }
    } catch (const ZelError &) {
    }
    return 0;
}
