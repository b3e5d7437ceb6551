/*
 * Loads a picture upright for display, decoding a JPEG no finer than the display box needs. The
 * file is read into memory once; its format, EXIF code, size and pixels all come from those bytes.
 * The full size is turned upright first, the reduction is chosen from it, and the decoded pixels
 * are turned and then fitted. The same fit calculation decides the reduction, the final scaling
 * and whether a held preview still suffices for another box.
 */
#include "imaging/loading/PicturePreview.h"

#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/ScaledLoad.h"
#include "imaging/metadata/Exif.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Orientation.h"

#include <QFileInfo>

namespace {

QSize fittedSize(QSize fullSize, QSize box)
{
    const Rect r = fitIntoBox(fullSize.width(), fullSize.height(), {0, 0, box.width(), box.height()});
    return {rectWidth(r), rectHeight(r)};
}

QSize reduced(QSize fullSize, int denominator)
{
    // Rounds up, so a partly filled last block still counts as a pixel: 1001 at 1/8 gives 126.
    return {(fullSize.width() + denominator - 1) / denominator, (fullSize.height() + denominator - 1) / denominator};
}

} // namespace

int previewDenominator(QSize fullSize, QSize box)
{
    if (box.isEmpty() || fullSize.isEmpty())
        return 1;
    const QSize fit = fittedSize(fullSize, box);
    // Coarsest first, so the first match wins. For 4000x3000 in a 1000x800 box the fit is
    // 1000x750: 1/8 gives 500x375, too small, and 1/4 gives exactly 1000x750, so 4 is returned.
    for (int s : {8, 4, 2}) {
        const QSize r = reduced(fullSize, s);
        if (r.width() >= fit.width() && r.height() >= fit.height())
            return s;
    }
    return 1;
}

qint64 previewPeakBytes(const QString &fileName, QSize box)
{
    try {
        const QSize size = readPictureSize(fileName);
        const int s = isJpegFile(fileName) ? previewDenominator(size, box) : 1;
        const qint64 fileBytes = QFileInfo(fileName).size();
        const qint64 reducedPixels = qint64(reduced(size, s).width()) * reduced(size, s).height();
        // The upright copy of the decoded picture and the 32-bit copy that fitPreview scales.
        constexpr qint64 copyBytesPerPixel = 3 + 4;
        // The file's bytes don't shrink with the reduction, so they stay out of the division; at s
        // = 4 the rest is divided by 16.
        return fileBytes + (pictureDecodeBytes(fileName) - fileBytes) / (s * s) + reducedPixels * copyBytesPerPixel;
    } catch (const ZelError &) {
        return 0;
    }
}

bool previewCovers(const PicturePreview &preview, QSize box)
{
    // With no picture, or one already whole, decoding again could give no more pixels.
    if (preview.isNull() || preview.denominator == 1)
        return true;
    const QSize fit = fittedSize(preview.fullSize, box);
    return preview.picture.width() >= fit.width() && preview.picture.height() >= fit.height();
}

QImage fitPreview(const QImage &picture, QSize fullSize, QSize box)
{
    const QSize size = fittedSize(fullSize, box);
    if (picture.isNull() || size.isEmpty())
        return {};
    // Scaled in 32 bits: Qt's smooth scaling would convert a 24-bit picture first anyway, and slower.
    const QImage wide = picture.convertToFormat(QImage::Format_RGB32);
    // The size comes from the full picture, not the rounded-up reduction, so the aspect ratio
    // needs no second correction here.
    return wide.size() == size ? wide : wide.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PicturePreview loadPicturePreview(const PreviewRequest &request)
{
    const QString &name = request.fileName;
    PicturePreview preview;
    if (name.isEmpty() || !QFileInfo::exists(name))
        return preview;
    const QByteArray data = readPictureBytes(name);
    const PictureFormat format = pictureFormatOfBytes(data);
    const int exifCode = request.exifRotation && format == PictureFormat::Jpeg ? exifOrientationOfBytes(data) : 1;
    preview.exifAngle = exifAngleOfOrientation(exifCode);
    const Orientation orientation = Orientation::upright(exifCode, request.userAngle);
    QImage picture;
    if (format == PictureFormat::Jpeg) {
        // Turned before the reduction is chosen, because the box is compared with the upright
        // picture: a quarter turn makes 4000x3000 into 3000x4000.
        preview.fullSize = orientation.apply(jpegStoredSize(data, name));
        preview.denominator = previewDenominator(preview.fullSize, request.box);
        // The whole picture decoded exactly as the gallery build decodes it; reductions the fast way.
        picture = decodeJpeg(data, name, preview.denominator, preview.denominator > 1).image;
    } else {
        picture = decodePicture(data, format, name);
        preview.fullSize = orientation.apply(picture.size());
    }
    preview.picture = orientation.apply(picture);
    // isNull() looks only at fullSize, which may be set by now, so an empty image would otherwise
    // pass as a loaded preview.
    if (preview.picture.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(name));
    if (!request.box.isEmpty())
        preview.fitted = fitPreview(preview.picture, preview.fullSize, request.box);
    return preview;
}
