#include "imaging/codecs/WebpCodec.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"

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
    WebPData frame{nullptr, 0};
    QByteArray iccProfile;
};

WebpParts splitWebp(const QByteArray &data, const QString &sourceName)
{
    WebpParts parts;
    const WebPData whole{reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())};
    parts.demux.reset(WebPDemux(&whole));
    if (!parts.demux)
        throw ZelError(QStringLiteral("%1: WebP decoder: not a WebP file or damaged").arg(sourceName));
    WebPIterator frame;
    if (!WebPDemuxGetFrame(parts.demux.get(), 1, &frame))
        throw ZelError(QStringLiteral("%1: WebP decoder: no picture in the file").arg(sourceName));
    parts.frame = frame.fragment;
    WebPDemuxReleaseIterator(&frame);
    WebPChunkIterator chunk;
    if (WebPDemuxGetChunk(parts.demux.get(), "ICCP", 1, &chunk))
        parts.iccProfile = QByteArray(reinterpret_cast<const char *>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    WebPDemuxReleaseChunkIterator(&chunk);
    return parts;
}

} // namespace

QSize webpSize(const QByteArray &data, const QString &sourceName)
{
    int w = 0, h = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), &w, &h))
        throw ZelError(QStringLiteral("%1: WebP decoder: not a WebP file or damaged").arg(sourceName));
    return {w, h};
}

QImage decodeWebp(const QByteArray &data, const QString &sourceName, qint64 limitBytes)
{
    const WebpParts parts = splitWebp(data, sourceName);
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(parts.frame.bytes, parts.frame.size, &features) != VP8_STATUS_OK)
        throw ZelError(QStringLiteral("%1: WebP decoder: damaged header").arg(sourceName));
    const int w = features.width;
    const int h = features.height;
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
    const uint8_t *done = !alpha ? WebPDecodeBGRInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride)
                          : Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                              ? WebPDecodeBGRAInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride)
                              : WebPDecodeARGBInto(parts.frame.bytes, parts.frame.size, image.bits(), bytes, stride);
    if (!done)
        throw ZelError(QStringLiteral("%1: WebP decoder: damaged picture data").arg(sourceName));
    QImage out = alpha ? copyBitmap24(image) : std::move(image);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture").arg(sourceName).arg(w).arg(h));
    convertToSrgb(out, parts.iccProfile, PictureColors::Color); // WebP holds colour only
    return out;
}
