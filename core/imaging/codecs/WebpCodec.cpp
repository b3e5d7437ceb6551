/*
 * Both decoders first split the file into the first frame's bitstream and the ICC profile, then
 * take size and alpha from that bitstream, not from the canvas. decodeWebp has libwebp write the
 * whole frame into a QImage; decodeWebpShrunkCrop has it crop and scale while decoding, so only a
 * picture of the final size is allocated here. Alpha is removed next, and the conversion to sRGB
 * comes last, on the pixels that are returned. webpShrunkCropPeakBytes estimates the cost of the
 * second way from the header alone.
 */
#include "imaging/codecs/WebpCodec.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"
#include "imaging/pixels/RowImage.h"

#include <algorithm>
#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace {

struct DemuxDelete {
    void operator()(WebPDemuxer *d) const { WebPDemuxDelete(d); }
};
using Demuxer = std::unique_ptr<WebPDemuxer, DemuxDelete>;

// The bitstream of the first frame (the whole file for a still picture) and the ICC profile.
struct WebpParts {
    Demuxer demux;
    // Borrowed, not owned: it points into the bytes given to splitWebp, which must outlive this
    // struct. The profile below is a copy.
    WebPData frame{nullptr, 0};
    QByteArray iccProfile;
};

WebpParts splitWebp(const QByteArray &data, const QString &sourceName)
{
    WebpParts parts;
    const WebPData whole{reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())};
    // The demuxer wants the complete file, so one cut short gives null and throws here.
    parts.demux.reset(WebPDemux(&whole));
    if (!parts.demux)
        throw ZelError(QStringLiteral("%1: WebP decoder: not a WebP file or damaged").arg(sourceName));
    WebPIterator frame;
    // Frames count from 1; asking for 0 would give the last one.
    if (!WebPDemuxGetFrame(parts.demux.get(), 1, &frame))
        throw ZelError(QStringLiteral("%1: WebP decoder: no picture in the file").arg(sourceName));
    // Only a pointer and a size are copied. The bytes belong to the file's data, so they stay
    // valid after the iterator is released.
    parts.frame = frame.fragment;
    WebPDemuxReleaseIterator(&frame);
    WebPChunkIterator chunk;
    // The chunk is optional: without it the profile stays empty.
    if (WebPDemuxGetChunk(parts.demux.get(), "ICCP", 1, &chunk))
        parts.iccProfile = QByteArray(reinterpret_cast<const char *>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    WebPDemuxReleaseChunkIterator(&chunk);
    return parts;
}

} // namespace

// Reads the container's header without the demuxer, so an animation gives its canvas, which can be
// larger than the first frame.
QSize webpSize(const QByteArray &data, const QString &sourceName)
{
    int w = 0, h = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), &w, &h))
        throw ZelError(QStringLiteral("%1: WebP decoder: not a WebP file or damaged").arg(sourceName));
    return {w, h};
}

namespace {

WebPBitstreamFeatures frameFeatures(const WebpParts &parts, const QString &sourceName)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(parts.frame.bytes, parts.frame.size, &features) != VP8_STATUS_OK)
        throw ZelError(QStringLiteral("%1: WebP decoder: damaged header").arg(sourceName));
    return features;
}

} // namespace

QSize webpFrameSize(const QByteArray &data, const QString &sourceName)
{
    const WebPBitstreamFeatures features = frameFeatures(splitWebp(data, sourceName), sourceName);
    return {features.width, features.height};
}

QImage decodeWebp(const QByteArray &data, const QString &sourceName, qint64 limitBytes)
{
    const WebpParts parts = splitWebp(data, sourceName);
    const WebPBitstreamFeatures features = frameFeatures(parts, sourceName);
    const int w = features.width;
    const int h = features.height;
    // Both limits are checked on the header's size, before any pixels are allocated.
    checkPixelLimit(w, h, sourceName);
    if (!pictureFitsLimit(w, h, 4, limitBytes))
        throw ZelError(QStringLiteral("%1: WebP picture of %2 x %3 pixels is too large").arg(sourceName).arg(w).arg(h));
    // B, G, R, A bytes are QImage's ARGB32 on little-endian machines; Q_BYTE_ORDER picks the order.
    const bool alpha = features.has_alpha != 0;
    QImage image = newImage(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    if (image.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture").arg(sourceName).arg(w).arg(h));
    const size_t bytes = size_t(image.sizeInBytes());
    const int stride = int(image.bytesPerLine());
    // libwebp writes straight into the QImage. It needs the stride because rows can be padded:
    // five BGR pixels fill 15 bytes of a row usually 16 long.
    const uint8_t *done = !alpha ? WebPDecodeBGRInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride)
                          : Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                              ? WebPDecodeBGRAInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride)
                              : WebPDecodeARGBInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride);
    if (!done)
        throw ZelError(QStringLiteral("%1: WebP decoder: damaged picture data").arg(sourceName));
    // With alpha a second buffer is made while the four-byte one is still held; an opaque picture
    // is handed on without a copy.
    QImage out = alpha ? copyBitmap24(image) : std::move(image);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture").arg(sourceName).arg(w).arg(h));
    convertToSrgb(out, parts.iccProfile, PictureColors::Color); // WebP holds colour only
    return out;
}

namespace {

// Bytes libwebp needs per pixel of a row beside the picture: macroblock rows, filter and rescaler caches.
constexpr qint64 rowBytesPerPixel = 256;
// The bytes per pixel of the whole picture that libwebp holds inside: 32-bit pixels for lossless
// data, a byte of alpha (and its lossless decode) for lossy data with alpha.
constexpr qint64 losslessBytesPerPixel = 4;
constexpr qint64 lossyAlphaBytesPerPixel = 2;

// Premultiplied rows drawn on white: c + (255 - a) is c a / 255 + 255 (1 - a / 255).
void premultipliedOnWhite(const QImage &premultiplied, QImage &out)
{
    // B, G, R, A in memory on little-endian machines, A, R, G, B on big-endian ones.
    constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    // Output channels 0, 1, 2 are B, G, R. They are read from bytes 0, 1, 2 on little-endian
    // machines and from 3, 2, 1 on big-endian ones, where alpha comes first.
    constexpr int alphaAt = littleEndian ? 3 : 0;
    constexpr int blueAt = littleEndian ? 0 : 3;
    constexpr int step = littleEndian ? 1 : -1;
    // Only the size of out bounds the loops, so both images must have the same size, with four
    // bytes per pixel in and three out.
    for (int y = 0; y < out.height(); ++y) {
        const uchar *in = premultiplied.constScanLine(y);
        uchar *px = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x, in += 4, px += 3) {
            // Colour 100 with alpha 128 gives 100 + 127 = 227. Should rounding leave the colour at
            // 129, the sum is 256, which would wrap to 0, a dark dot, without the limit.
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = uchar(std::min(255, in[blueAt + step * ch] + 255 - in[alphaAt]));
        }
    }
}

} // namespace

QImage decodeWebpShrunkCrop(const QByteArray &data, const QString &sourceName, const Rect &crop, QSize size)
{
    const WebpParts parts = splitWebp(data, sourceName);
    WebPDecoderConfig config;
    // Fills the whole structure with defaults, so it must run before any field is set.
    if (!WebPInitDecoderConfig(&config))
        throw ZelError(QStringLiteral("%1: cannot start the WebP decoder").arg(sourceName));
    config.input = frameFeatures(parts, sourceName);
    checkPixelLimit(config.input.width, config.input.height, sourceName);
    const bool alpha = config.input.has_alpha != 0;
    // libwebp crops first and scales what is left, so the scaled size is that of the result, not
    // of the whole frame.
    config.options.use_cropping = 1;
    config.options.crop_left = crop.left;
    config.options.crop_top = crop.top;
    config.options.crop_width = rectWidth(crop);
    config.options.crop_height = rectHeight(crop);
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width();
    config.options.scaled_height = size.height();
    QImage decoded = newImage(size.width(), size.height(), alpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    if (decoded.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the resampled picture").arg(sourceName));
    // The lower-case letters in the mode names mean colours already multiplied by alpha, as
    // premultipliedOnWhite expects. The ARGB32 image serves only as a four-byte buffer here.
    config.output.colorspace = !alpha ? MODE_BGR : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_bgrA : MODE_Argb;
    // The pixels stay owned by decoded: libwebp writes into them and WebPFreeDecBuffer leaves them
    // alone.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = decoded.bits();
    config.output.u.RGBA.stride = int(decoded.bytesPerLine());
    config.output.u.RGBA.size = size_t(decoded.sizeInBytes());
    const VP8StatusCode status = WebPDecode(parts.frame.bytes, parts.frame.size, &config);
    // Comes before the status check, so that a failed decode is cleaned up too.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        throw ZelError(QStringLiteral("%1: WebP decoder: damaged picture data").arg(sourceName));
    // After the move decoded is empty; it is read again only in the alpha case, where it was not
    // moved.
    QImage out = alpha ? newImage(size.width(), size.height(), QImage::Format_BGR888) : std::move(decoded);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the resampled picture").arg(sourceName));
    if (alpha)
        premultipliedOnWhite(decoded, out);
    convertToSrgb(out, parts.iccProfile, PictureColors::Color);
    return out;
}

// Lossy with alpha, 4000 x 3000 shrunk to 400 x 300: 24,000,000 for the alpha, 1,024,000 for the
// rows and 840,000 for the output, 25,864,000 bytes in all. The output counts four bytes decoded
// plus three blended per pixel, which is more than an opaque picture needs.
std::optional<qint64> webpShrunkCropPeakBytes(const QByteArray &head, QSize size)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(reinterpret_cast<const uint8_t *>(head.constData()), size_t(head.size()), &features)
        != VP8_STATUS_OK)
        return std::nullopt;
    const qint64 pixels = qint64(features.width) * features.height;
    // libwebp reports 1 for lossy, 2 for lossless and 0 for mixed or unknown, as for an animation;
    // 0 is counted at the higher lossless rate.
    const bool lossy = features.format == 1;
    const qint64 whole = !lossy ? losslessBytesPerPixel : features.has_alpha ? lossyAlphaBytesPerPixel : 0;
    return pixels * whole + rowBytesPerPixel * features.width + qint64(size.width()) * size.height() * (4 + 3);
}
