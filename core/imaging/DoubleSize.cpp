/*
 * Helps produce double-size pictures: it derives their file names and tells whether a source has
 * enough pixels to fill a target without being enlarged.
 */
#include "imaging/DoubleSize.h"

#include "imaging/CropGeometry.h"
#include "imaging/Exif.h"
#include "imaging/Orientation.h"
#include "imaging/PictureFile.h"

#include <QFileInfo>

QString doubleSizeFileName(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    if (suffix.isEmpty() || info.fileName().startsWith(u'.'))
        return fileName + QStringLiteral("@2x");
    return fileName.left(fileName.size() - suffix.size() - 1) + QStringLiteral("@2x.") + suffix;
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
    // A crop that is not valid for the upright size is replaced by the automatic one. Both sides
    // must reach the target: a 1200 x 700 crop fails for 1000 x 800.
    const Rect used = CropGeometry::isValidCrop(crop, upright)
                          ? crop
                          : CropGeometry::autoCropRect(upright, target.width(), target.height());
    return rectWidth(used) >= target.width() && rectHeight(used) >= target.height();
}
