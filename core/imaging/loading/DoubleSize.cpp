/*
 * Names the scaled copies of a gallery picture, makes the half-size one and tells whether a source
 * has enough pixels for a given target. Sizes are compared upright, since crops and targets refer
 * to the turned picture.
 */
#include "imaging/loading/DoubleSize.h"

#include "imaging/codecs/PictureFile.h"
#include "imaging/metadata/Exif.h"
#include "imaging/pixels/CropGeometry.h"
#include "imaging/pixels/Orientation.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// fileName with tag before its extension.
QString taggedFileName(const QString &fileName, const QString &tag)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    if (suffix.isEmpty() || info.fileName().startsWith(u'.'))
        return fileName + tag;
    return fileName.left(fileName.size() - suffix.size() - 1) + tag + u'.' + suffix;
}

} // namespace

QString doubleSizeFileName(const QString &fileName)
{
    return taggedFileName(fileName, QStringLiteral("@2x"));
}

QString halfSizeFileName(const QString &fileName)
{
    return taggedFileName(fileName, QStringLiteral("@0.5x"));
}

QImage halfSizeBitmap(const QImage &bitmap)
{
    // Halves round down, 7 to 3; the minimum keeps a side of one pixel from becoming 0, which
    // would give a null image.
    return bitmap.scaled(std::max(1, bitmap.width() / 2), std::max(1, bitmap.height() / 2), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
}

QSize uprightPictureSize(const QString &fileName, int userAngle)
{
    return Orientation::upright(readExifOrientation(fileName), userAngle).apply(readPictureSize(fileName));
}

bool holdsPixelsFor(QSize upright, const Rect &crop, FitMode fit, QSize target)
{
    if (fit != FitMode::Crop) {
        const QSize fitted = FitFrame::fittedSize(upright, target);
        return upright.width() >= fitted.width() && upright.height() >= fitted.height();
    }
    const Rect used = CropGeometry::isValidCrop(crop, upright)
                          ? crop
                          : CropGeometry::autoCropRect(upright, target.width(), target.height());
    return rectWidth(used) >= target.width() && rectHeight(used) >= target.height();
}
