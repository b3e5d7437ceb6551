#include "imaging/loading/ScaledLoad.h"

#include "base/RegularFile.h"
#include "base/Rounding.h"
#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/JpegRegionDecoder.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/codecs/PngRowDecoder.h"
#include "imaging/codecs/WebpCodec.h"
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/JpegSegments.h"
#include "imaging/pixels/BoxShrinker.h"
#include "imaging/pixels/CropGeometry.h"
#include "imaging/pixels/Orientation.h"

#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <turbojpeg.h>
#include <vector>

QSize jpegStoredSize(const QByteArray &data, const QString &sourceName)
{
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (!handle
        || tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                               static_cast<unsigned long>(data.size()), &w, &h, &subsamp, &colorspace)
               != 0)
        throw ZelError(QStringLiteral("%1: JPEG header: %2")
                           .arg(sourceName, QString::fromLocal8Bit(tjGetErrorStr2(handle.get()))));
    return {w, h};
}

namespace {

// Bytes of a file's start in which its headers lie (a JPEG's large EXIF and ICC segments included).
constexpr qint64 headBytes = qint64(256) << 10;

// Source pixels under one output pixel's span along one axis, with the length of each that it covers.
struct SpanTaps {
    std::vector<int> first; // taps of output k are [first[k], first[k + 1])
    std::vector<int> index;
    std::vector<double> weight;
};

// The span of output k is [start + k f, start + (k + 1) f) with f = length / outSize.
SpanTaps spanTaps(double start, double length, int outSize, int sourceSize)
{
    SpanTaps t;
    const double f = length / outSize;
    for (int k = 0; k < outSize; ++k) {
        t.first.push_back(int(t.index.size()));
        const double a = start + k * f;
        const double b = a + f;
        for (int i = std::max(int(std::floor(a)), 0); i < std::min(int(std::ceil(b)), sourceSize); ++i) {
            t.index.push_back(i);
            t.weight.push_back(std::min(i + 1.0, b) - std::max(double(i), a));
        }
    }
    t.first.push_back(int(t.index.size()));
    return t;
}

// The box average of a window of source whose edges may fall inside pixels: a crop of the full-size
// picture, mapped into one decoded at 1/s, rarely starts and ends on whole pixels, and rounding its
// edges would shift the picture by up to half a decoded pixel. Every source pixel is weighted by the
// area of it that an output pixel's span covers. Shrinking only (at least one source pixel per output
// pixel), which the reduction rule guarantees.
QImage boxAverageWindow(const QImage &source, const QRectF &window, QSize size)
{
    QImage out = newImage(size.width(), size.height(), QImage::Format_BGR888);
    if (out.isNull())
        return out;
    const SpanTaps cols = spanTaps(window.left(), window.width(), size.width(), source.width());
    const SpanTaps rows = spanTaps(window.top(), window.height(), size.height(), source.height());
    const int firstCol = cols.index.front();
    const int spanCols = cols.index.back() + 1 - firstCol;
    const double area = window.width() / size.width() * window.height() / size.height();
    std::vector<double> acc(size_t(spanCols) * 3);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(acc.begin(), acc.end(), 0.0);
        for (int r = rows.first[size_t(y)]; r < rows.first[size_t(y) + 1]; ++r) {
            const uchar *in = source.constScanLine(rows.index[size_t(r)]) + size_t(firstCol) * 3;
            const double w = rows.weight[size_t(r)];
            for (size_t i = 0; i < acc.size(); ++i)
                acc[i] += w * in[i];
        }
        uchar *px = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x, px += 3) {
            double sum[3] = {0, 0, 0};
            for (int c = cols.first[size_t(x)]; c < cols.first[size_t(x) + 1]; ++c) {
                const double *a = acc.data() + size_t(cols.index[size_t(c)] - firstCol) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += cols.weight[size_t(c)] * a[ch];
            }
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = uchar(std::clamp(roundHalfEven(sum[ch] / area), 0, 255));
        }
    }
    return out;
}

} // namespace

int dctDenominatorFor(QSize crop, QSize target)
{
    for (int s : {8, 4, 2}) {
        if (qint64(crop.width()) >= 2 * qint64(target.width()) * s
            && qint64(crop.height()) >= 2 * qint64(target.height()) * s)
            return s;
    }
    return 1;
}

ScaledCropPlan planScaledCrop(QSize stored, Orientation orientation, const Rect &userCrop, QSize target)
{
    ScaledCropPlan plan;
    plan.stored = stored;
    plan.orientation = orientation;
    const QSize upright = orientation.apply(stored);
    plan.crop = CropGeometry::isValidCrop(userCrop, upright)
                    ? userCrop
                    : CropGeometry::autoCropRect(upright, target.width(), target.height());
    plan.denominator = dctDenominatorFor({rectWidth(plan.crop), rectHeight(plan.crop)}, target);
    return plan;
}

namespace {

// The reduced picture's pixels under window, decoded alone where the decoder can (else the whole
// reduced picture); window is moved to the returned picture's coordinates.
QImage decodeReducedWindow(const QByteArray &data, const QString &sourceName, JpegRegionDecoder &decoder,
                           int denominator, QRectF &window, QString *warning)
{
    const QSize stored = decoder.storedSize();
    const Rect reduced{0, 0, (stored.width() + denominator - 1) / denominator,
                       (stored.height() + denominator - 1) / denominator};
    if (!decoder.decodesColor()) {
        DecodedJpeg decoded = decodeJpeg(data, sourceName, denominator);
        if (warning)
            *warning = decoded.warning;
        return std::move(decoded.image);
    }
    Rect region{int(std::floor(window.left())), int(std::floor(window.top())), int(std::ceil(window.right())),
                int(std::ceil(window.bottom()))};
    intersectRects(region, reduced, region);
    QImage pixels = newImage(rectWidth(region), rectHeight(region), QImage::Format_BGR888);
    if (pixels.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(sourceName));
    int row = 0;
    const QString complaint = decoder.decode(region, denominator, [&](const uchar *first, qsizetype stride, int count) {
        for (int i = 0; i < count; ++i, ++row)
            std::memcpy(pixels.scanLine(row), first + i * stride, size_t(pixels.width()) * 3);
    });
    if (warning)
        *warning = complaint;
    window.translate(-region.left, -region.top);
    return pixels;
}

QImage scaledCrop(const QByteArray &data, const QString &sourceName, JpegRegionDecoder &decoder,
                  const ScaledCropPlan &plan, QSize target, QString *warning)
{
    const Rect r = plan.orientation.storedRect(plan.crop, plan.stored);
    if (target.isEmpty() || isRectEmpty(r) || !rectContains({0, 0, plan.stored.width(), plan.stored.height()}, r))
        throw ZelError(QStringLiteral("%1: no crop or no target size to resample to").arg(sourceName));
    // Pixel i of the reduced picture covers the stored pixels [i s, (i + 1) s).
    const double s = plan.denominator;
    QRectF window(r.left / s, r.top / s, rectWidth(r) / s, rectHeight(r) / s);
    const QImage reduced = decodeReducedWindow(data, sourceName, decoder, plan.denominator, window, warning);
    // Resampled before it is turned upright: turning the small result is cheaper.
    const QImage stored = boxAverageWindow(reduced, window, plan.orientation.apply(target));
    const QImage out = plan.orientation.apply(stored);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the resampled picture").arg(sourceName));
    return out;
}

// Hands the rows of a stored region to a sink, top to bottom; gives back the decoder's complaint about
// damage it met, or nothing.
using RegionDecode = std::function<QString(const Rect &region, const RowSink &sink)>;

// The exact crop: the stored rectangle under it streamed from the decoder into the box shrink.
QImage streamedCrop(const RegionDecode &decode, const QString &sourceName, const ScaledCropPlan &plan, QSize target,
                    QString *warning)
{
    const Rect r = plan.orientation.storedRect(plan.crop, plan.stored);
    BoxShrinker shrinker({rectWidth(r), rectHeight(r)}, plan.orientation, target);
    const QString complaint =
        decode(r, [&](const uchar *first, qsizetype stride, int count) { shrinker.addRows(first, stride, count); });
    if (warning)
        *warning = complaint;
    QImage out = shrinker.result();
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the resampled picture").arg(sourceName));
    return out;
}

} // namespace

QImage decodeScaledCrop(const QByteArray &data, const QString &sourceName, const ScaledCropPlan &plan, QSize target,
                        QString *warning)
{
    JpegRegionDecoder decoder(data, sourceName);
    return scaledCrop(data, sourceName, decoder, plan, target, warning);
}

namespace {

// Which way a JPEG goes for the given header: a reduced decode, the exact stream, or neither
// (std::nullopt).
std::optional<ScaledCropPlan> chosenPlan(const QByteArray &data, const JpegRegionDecoder &decoder, int userAngle,
                                         const Rect &userCrop, QSize target, CropDecode mode)
{
    const Orientation orientation = Orientation::upright(exifOrientationOfBytes(data), userAngle);
    ScaledCropPlan plan = planScaledCrop(decoder.storedSize(), orientation, userCrop, target);
    if (mode == CropDecode::Fast && plan.denominator > 1)
        return plan;
    plan.denominator = 1;
    if (!BoxShrinker::shrinks({rectWidth(plan.crop), rectHeight(plan.crop)}, target) || !decoder.decodesColor())
        return std::nullopt;
    return plan;
}

// The plan of a PNG or WebP picture of the stored size, whose orientation the file's EXIF block gives
// as PictureCropper reads it; std::nullopt when the crop does not shrink to target both ways.
std::optional<ScaledCropPlan> shrinkingPlan(const QString &fileName, QSize stored, int userAngle, const Rect &userCrop,
                                            QSize target)
{
    const Orientation orientation = Orientation::upright(readExifOrientation(fileName), userAngle);
    ScaledCropPlan plan = planScaledCrop(stored, orientation, userCrop, target);
    plan.denominator = 1;
    if (!BoxShrinker::shrinks({rectWidth(plan.crop), rectHeight(plan.crop)}, target))
        return std::nullopt;
    return plan;
}

std::optional<QImage> loadJpegCrop(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                   CropDecode mode, QString *warning)
{
    const QByteArray data = readPictureBytes(fileName);
    JpegRegionDecoder decoder(data, fileName);
    const std::optional<ScaledCropPlan> plan = chosenPlan(data, decoder, userAngle, userCrop, target, mode);
    if (!plan)
        return std::nullopt;
    if (plan->denominator > 1)
        return scaledCrop(data, fileName, decoder, *plan, target, warning);
    return streamedCrop([&](const Rect &r, const RowSink &sink) { return decoder.decode(r, 1, sink); }, fileName, *plan,
                        target, warning);
}

std::optional<QImage> loadPngCrop(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                  QString *warning)
{
    PngRowDecoder decoder(fileName);
    const std::optional<ScaledCropPlan> plan =
        decoder.isInterlaced() ? std::nullopt
                               : shrinkingPlan(fileName, decoder.storedSize(), userAngle, userCrop, target);
    if (!plan)
        return std::nullopt;
    const RegionDecode decode = [&](const Rect &r, const RowSink &sink) {
        decoder.decode(r, sink);
        return QString();
    };
    return streamedCrop(decode, fileName, *plan, target, warning);
}

std::optional<QImage> loadWebpCrop(const QString &fileName, int userAngle, const Rect &userCrop, QSize target)
{
    const QByteArray data = readPictureBytes(fileName);
    const std::optional<ScaledCropPlan> plan =
        shrinkingPlan(fileName, webpFrameSize(data, fileName), userAngle, userCrop, target);
    if (!plan)
        return std::nullopt;
    const Rect r = plan->orientation.storedRect(plan->crop, plan->stored);
    QImage out = plan->orientation.apply(decodeWebpShrunkCrop(data, fileName, r, plan->orientation.apply(target)));
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the resampled picture").arg(fileName));
    return out;
}

// Rows a JPEG decoder hands over at once at most: an iMCU row of the largest sampling factor.
constexpr int jpegBandRows = 32;

std::optional<qint64> jpegCropPeakBytes(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                        CropDecode mode)
{
    const QByteArray head = readJpegHead(fileName, headBytes);
    const JpegRegionDecoder decoder(head, fileName);
    const std::optional<ScaledCropPlan> plan = chosenPlan(head, decoder, userAngle, userCrop, target, mode);
    if (!plan)
        return std::nullopt;
    const qint64 fileBytes = QFileInfo(fileName).size();
    const Rect r = plan->orientation.storedRect(plan->crop, plan->stored);
    const int s = plan->denominator;
    // The reduced window's pixels and the result, which the fast way holds; the stream holds a few rows
    // of sums.
    const qint64 work =
        s > 1 ? qint64(rectWidth(r) / s + 2) * (rectHeight(r) / s + 2) * 3
                    + qint64(target.width()) * target.height() * 3 * 2
              : BoxShrinker::peakBytes({rectWidth(r), rectHeight(r)}, plan->orientation.apply(target), jpegBandRows);
    return fileBytes + decoder.peakBytes(r, fileBytes) + work;
}

std::optional<qint64> pngCropPeakBytes(const QString &fileName, int userAngle, const Rect &userCrop, QSize target)
{
    const PngRowDecoder decoder(fileName);
    const std::optional<ScaledCropPlan> plan =
        decoder.isInterlaced() ? std::nullopt
                               : shrinkingPlan(fileName, decoder.storedSize(), userAngle, userCrop, target);
    if (!plan)
        return std::nullopt;
    const Rect r = plan->orientation.storedRect(plan->crop, plan->stored);
    return decoder.peakBytes()
           + BoxShrinker::peakBytes({rectWidth(r), rectHeight(r)}, plan->orientation.apply(target), decoder.bandRows());
}

std::optional<qint64> webpCropPeakBytes(const QString &fileName, int userAngle, const Rect &userCrop, QSize target)
{
    const QByteArray head = readFileHead(fileName, headBytes);
    const QSize stored = pictureStoredSize(head, PictureFormat::Webp);
    if (!shrinkingPlan(fileName, stored, userAngle, userCrop, target))
        return std::nullopt;
    const std::optional<qint64> decode = webpShrunkCropPeakBytes(head, target);
    return decode ? std::optional<qint64>(QFileInfo(fileName).size() + *decode) : std::nullopt;
}

} // namespace

std::optional<QImage> loadScaledCrop(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                     CropDecode mode, QString *warning)
{
    switch (pictureFormatOfFile(fileName)) {
    case PictureFormat::Jpeg:
        return loadJpegCrop(fileName, userAngle, userCrop, target, mode, warning);
    case PictureFormat::Png:
        return loadPngCrop(fileName, userAngle, userCrop, target, warning);
    case PictureFormat::Webp:
        return loadWebpCrop(fileName, userAngle, userCrop, target);
    default:
        return std::nullopt;
    }
}

std::optional<qint64> scaledCropPeakBytes(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                          CropDecode mode)
{
    try {
        switch (pictureFormatOfFile(fileName)) {
        case PictureFormat::Jpeg:
            return jpegCropPeakBytes(fileName, userAngle, userCrop, target, mode);
        case PictureFormat::Png:
            return pngCropPeakBytes(fileName, userAngle, userCrop, target);
        case PictureFormat::Webp:
            return webpCropPeakBytes(fileName, userAngle, userCrop, target);
        default:
            return std::nullopt;
        }
    } catch (const ZelError &) {
        return std::nullopt;
    }
}
