/*
 * Prepares a picture for display in a box, decoding a JPEG no larger than the box needs.
 * loadPicturePreview adds the EXIF and user angles, picks a reduction with previewDenominator,
 * decodes, rotates and scales to the box. Sizes are compared in the upright orientation
 * throughout. After the box changes, previewCovers tells whether the decoded picture is still
 * large enough.
 */
#include "imaging/PicturePreview.h"

#include "base/ZelError.h"
#include "imaging/Exif.h"
#include "imaging/Fitting.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureFile.h"
#include "imaging/ScaledLoad.h"
#include "imaging/Transform.h"

#include <QFileInfo>

namespace {

QSize fittedSize(QSize fullSize, QSize box)
{
    const Rect r = fitIntoBox(fullSize.width(), fullSize.height(), {0, 0, box.width(), box.height()});
    return {rectWidth(r), rectHeight(r)};
}

// Like rotateBitmap: only quarter turns count, and 90 and 270 swap width and height.
QSize upright(QSize stored, int angle)
{
    // Brings negative and large angles into 0 to 359: -90 becomes 270 and 450 becomes 90.
    const int a = (angle % 360 + 360) % 360;
    return a == 90 || a == 270 ? stored.transposed() : stored;
}

// Rounds up: a width of 1001 at 1/8 gives 126.
QSize reduced(QSize fullSize, int denominator)
{
    return {(fullSize.width() + denominator - 1) / denominator, (fullSize.height() + denominator - 1) / denominator};
}

} // namespace

int previewDenominator(QSize fullSize, QSize box)
{
    if (box.isEmpty() || fullSize.isEmpty())
        return 1;
    const QSize fit = fittedSize(fullSize, box);
    // Tries the strongest reduction first. If 4000 x 3000 is to be shown at 800 x 600, 1/8 gives
    // 500 x 375, too small, and 1/4 gives 1000 x 750, so 4 is returned.
    for (int s : {8, 4, 2}) {
        const QSize r = reduced(fullSize, s);
        if (r.width() >= fit.width() && r.height() >= fit.height())
            return s;
    }
    return 1;
}

bool previewCovers(const PicturePreview &preview, QSize box)
{
    // A picture decoded at full size counts as covering any box, since loading it again would add
    // no detail.
    if (preview.isNull() || preview.denominator == 1)
        return true;
    const QSize fit = fittedSize(preview.fullSize, box);
    return preview.picture.width() >= fit.width() && preview.picture.height() >= fit.height();
}

QImage fitPreview(const QImage &picture, QSize fullSize, QSize box)
{
    // Fitted from the full size, since the rounded-up sides of a reduced picture can have slightly
    // different proportions.
    const QSize size = fittedSize(fullSize, box);
    if (picture.isNull() || size.isEmpty())
        return {};
    // Scaled in 32 bits: Qt's smooth scaling would convert a 24-bit picture first anyway, and slower.
    const QImage wide = picture.convertToFormat(QImage::Format_RGB32);
    return wide.size() == size ? wide : wide.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PicturePreview loadPicturePreview(const PreviewRequest &request)
{
    const QString &name = request.fileName;
    PicturePreview preview;
    if (name.isEmpty() || !QFileInfo::exists(name))
        return preview;
    preview.exifAngle = request.exifRotation ? readExifAngle(name) : 0;
    const int angle = preview.exifAngle + request.userAngle;
    QImage picture;
    if (pictureFormatOfName(name) == PictureFormat::Jpeg) {
        const QByteArray data = readPictureBytes(name);
        // Only the stored size is needed here, and it must be turned before the denominator is
        // chosen, because the box applies to the rotated picture.
        preview.fullSize = upright(jpegStoredSize(data, name), angle);
        preview.denominator = previewDenominator(preview.fullSize, request.box);
        // The whole picture decoded exactly as the gallery build decodes it; reductions the fast way.
        picture = decodeJpeg(data, name, preview.denominator, preview.denominator > 1).image;
    } else {
        picture = loadPictureFile(name);
        preview.fullSize = upright(picture.size(), angle);
    }
    preview.picture = angle % 360 != 0 ? rotateBitmap(picture, angle) : picture;
    if (preview.picture.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(name));
    if (!request.box.isEmpty())
        preview.fitted = fitPreview(preview.picture, preview.fullSize, request.box);
    return preview;
}
