/*
 * Decodes JPEG data into B,G,R rows and encodes such rows back, through TurboJPEG. A decode opens
 * a handle, reads the header with it, checks the limits, allocates the result and then
 * decompresses with the same handle. CMYK and YCCK files take a detour through a four-channel
 * buffer, but both routes run through decompress, which separates warnings from fatal errors.
 * Handles and encoder output are owned by unique_ptrs, so exceptions leak neither.
 */
#include "imaging/codecs/JpegCodec.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"
#include "imaging/metadata/JpegSegments.h"

#include <algorithm>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace {

struct TjHandleCloser {
    void operator()(void *handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleCloser>;

// The encoder's output is allocated by TurboJPEG and has to go back through tjFree, not delete or
// free.
struct TjBufferFree {
    void operator()(unsigned char *buffer) const { tjFree(buffer); }
};
using TjBuffer = std::unique_ptr<unsigned char, TjBufferFree>;

// The text is the handle's latest error, so build this before making another call on that handle.
ZelError jpegError(const QString &sourceName, const char *what, void *handle)
{
    return ZelError(QStringLiteral("%1: JPEG %2: %3")
                        .arg(sourceName, QString::fromLatin1(what), QString::fromLocal8Bit(tjGetErrorStr2(handle))));
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    int colorspace = 0;
};

// Any nonzero result throws, so a returned header has been read successfully; its colorspace is
// one of the TJCS_ values.
JpegHeader readHeader(void *handle, const QByteArray &data, const QString &sourceName)
{
    JpegHeader h;
    int subsamp = 0;
    if (tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(data.constData()),
                            static_cast<unsigned long>(data.size()), &h.width, &h.height, &subsamp, &h.colorspace)
        != 0) {
        // The decoder handles 8-bit samples only; its own text for the others says nothing useful.
        if (const int precision = jpegPrecision(data); precision > 8)
            throw ZelError(QStringLiteral("%1: %2-bit JPEG is not supported").arg(sourceName).arg(precision));
        throw jpegError(sourceName, "header", handle);
    }
    return h;
}

TjHandle openDecompressor(const QString &sourceName)
{
    TjHandle handle(tjInitDecompress());
    if (!handle)
        throw ZelError(QStringLiteral("%1: cannot start the JPEG decoder").arg(sourceName));
    return handle;
}

// Runs the decoder into rows of the given pixel format and returns its warning, if any. A warning
// (for example a truncated scan) leaves what was delivered; fatal errors throw, and so does a file
// without a single byte of scan data, which would deliver nothing but grey.
QString decompress(void *handle, const QByteArray &data, uchar *rows, int w, int pitch, int h, int pixelFormat,
                   int flags, const QString &sourceName)
{
    // w and h also choose the scale: TurboJPEG takes no denominator here but picks the scaling
    // factor that fits them. The scan limit is added here so that it holds for every caller's
    // flags.
    if (tjDecompress2(handle, reinterpret_cast<const unsigned char *>(data.constData()),
                      static_cast<unsigned long>(data.size()), rows, w, pitch, h, pixelFormat,
                      flags | TJFLAG_LIMITSCANS)
        == 0)
        return {};
    if (tjGetErrorCode(handle) != TJERR_WARNING)
        throw jpegError(sourceName, "decoder", handle);
    // Copied at once, while the handle still holds this message; it serves both the exception
    // below and the return value.
    const QString warning = QString::fromLocal8Bit(tjGetErrorStr2(handle));
    if (!jpegHasScanData(data))
        throw ZelError(QStringLiteral("%1: JPEG holds no picture data: %2").arg(sourceName, warning));
    return warning;
}

// CMYK and YCCK pictures (from print workflows) come out as inverted CMYK, as Adobe writes them;
// libjpeg cannot convert them to RGB itself. Their embedded profile converts them when there is one,
// else a plain formula does.
QString decompressCmyk(void *handle, const QByteArray &data, QImage &out, int flags, const QString &sourceName,
                       const QByteArray &iccProfile)
{
    const int w = out.width();
    const int h = out.height();
    // Widening to size_t before multiplying matters: 30000 x 20000 pixels need 2,400,000,000
    // bytes, more than an int holds. The rows are packed without padding, hence the pitch of w *
    // 4.
    std::vector<uchar> cmyk(static_cast<size_t>(w) * 4 * static_cast<size_t>(h));
    const QString warning = decompress(handle, data, cmyk.data(), w, w * 4, h, TJPF_CMYK, flags, sourceName);
    // True means out already holds the converted picture; otherwise the loop below fills every
    // pixel of it.
    if (convertCmykToSrgb(cmyk.data(), qsizetype(w) * 4, out, iccProfile))
        return warning;
    for (int y = 0; y < h; ++y) {
        const uchar *in = cmyk.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        uchar *px = out.scanLine(y);
        for (int x = 0; x < w; ++x, in += 4, px += 3) {
            // Inverted values give the light left over, so 255 is no ink and the channel is a
            // plain product with K: C = 200 and K = 128 give red 200 * 128 / 255 = 100. Cyan
            // governs red, magenta green and yellow blue, and as the output is B,G,R the indexes
            // run backwards.
            const int k = in[3];
            px[0] = static_cast<uchar>(in[2] * k / 255);
            px[1] = static_cast<uchar>(in[1] * k / 255);
            px[2] = static_cast<uchar>(in[0] * k / 255);
        }
    }
    return warning;
}

} // namespace

QSize jpegSize(const QByteArray &data, const QString &sourceName)
{
    const TjHandle handle = openDecompressor(sourceName);
    const JpegHeader header = readHeader(handle.get(), data, sourceName);
    return {header.width, header.height};
}

DecodedJpeg decodeJpeg(const QByteArray &data, const QString &sourceName, int scaleDenominator, bool fast,
                       qint64 limitBytes)
{
    const TjHandle handle = openDecompressor(sourceName);
    const JpegHeader header = readHeader(handle.get(), data, sourceName);
    const tjscalingfactor factor{1, scaleDenominator};
    // TJSCALED rounds up, so a width of 1001 at 1/8 gives 126. Sizes computed otherwise could make
    // the decoder choose another scale or leave part of the rows unfilled.
    const int w = TJSCALED(header.width, factor);
    const int h = TJSCALED(header.height, factor);
    const bool cmyk = header.colorspace == TJCS_CMYK || header.colorspace == TJCS_YCCK;
    // The pixel limit applies to the full size, whatever the scale; the byte limit below applies
    // to the scaled size, with 4 bytes a pixel for the CMYK buffer and 3 otherwise.
    checkPixelLimit(header.width, header.height, sourceName);
    if (!pictureFitsLimit(w, h, cmyk ? 4 : 3, limitBytes))
        throw ZelError(QStringLiteral("%1: JPEG picture of %2 x %3 pixels is too large")
                           .arg(sourceName)
                           .arg(header.width)
                           .arg(header.height));
    DecodedJpeg result{newImage(w, h, QImage::Format_BGR888), QSize(header.width, header.height), QString()};
    if (result.image.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture").arg(sourceName).arg(w).arg(h));
    const int flags = fast ? TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE : TJFLAG_ACCURATEDCT;
    const QByteArray profile = jpegIccProfile(data);
    if (cmyk) {
        result.warning = decompressCmyk(handle.get(), data, result.image, flags, sourceName, profile);
    } else {
        // The pitch is bytesPerLine, not w * 3, because QImage normally pads rows to a multiple of
        // 4 bytes: 5 pixels take 16 bytes, not 15.
        result.warning = decompress(handle.get(), data, result.image.bits(), w,
                                    static_cast<int>(result.image.bytesPerLine()), h, TJPF_BGR, flags, sourceName);
        // The rows are B,G,R even for a grey file, so the file's own colour space has to be passed
        // along for its profile to be matched correctly.
        convertToSrgb(result.image, profile,
                      header.colorspace == TJCS_GRAY ? PictureColors::Grey : PictureColors::Color);
    }
    return result;
}

// The rows are handed over as B,G,R without conversion, so the image must really be Format_BGR888.
QByteArray encodeJpeg(const QImage &bgr888, int quality)
{
    TjHandle handle(tjInitCompress());
    if (!handle)
        throw ZelError(QStringLiteral("cannot start the JPEG encoder"));
    // A null pointer with size 0 makes TurboJPEG allocate the output buffer itself.
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    const int rc = tjCompress2(handle.get(), bgr888.constBits(), bgr888.width(),
                               static_cast<int>(bgr888.bytesPerLine()), bgr888.height(), TJPF_BGR, &out, &outSize,
                               TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    // Ownership is taken before rc is tested, so a buffer allocated by a failed call is freed too.
    const TjBuffer buffer(out);
    if (rc != 0)
        throw ZelError(QStringLiteral("JPEG encoder: %1").arg(QString::fromLocal8Bit(tjGetErrorStr2(handle.get()))));
    // QByteArray copies the bytes, which lets buffer be freed on return; outSize is the length of
    // the JPEG data, which may be less than what was allocated.
    return QByteArray(reinterpret_cast<const char *>(buffer.get()), static_cast<qsizetype>(outSize));
}
