/*
 * Holds one upright 24-bit picture with its crop rectangle and gives that crop scaled to the
 * target size. loadFile decodes and turns the file, then hands it to setBitmap, which may also set
 * the automatic crop. Angles turn pixels only during a load, so a new user angle shows after a
 * reload. The automatic crop on load sets the rectangle without calling cropChanged; applyAutoCrop
 * and changeAspect go through setCropRectEx, which does call it.
 */
#include "imaging/loading/PictureCropper.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/metadata/Exif.h"
#include "imaging/pixels/CropGeometry.h"
#include "imaging/pixels/Orientation.h"
#include "imaging/pixels/Resample.h"
#include "imaging/pixels/Transform.h"

#include <QFileInfo>
#include <utility>

void PictureCropper::loadFile(const QString &fileName)
{
    m_fileName = fileName;
    // The old picture and its EXIF values go first, so a missing file or a failed load leaves no
    // picture rather than the previous one. Orientation 1 means no turning, which also holds when
    // EXIF rotation is off.
    setBitmap(QImage());
    m_exifAngle = 0;
    m_exifOrientation = 1;
    m_warning.clear();
    if (!QFileInfo::exists(fileName))
        return;
    QImage picture = loadPictureFile(fileName, &m_warning);
    if (m_exifRotationEnabled) {
        m_exifOrientation = readExifOrientation(fileName);
        m_exifAngle = exifAngleOfOrientation(m_exifOrientation);
    }
    picture = Orientation::upright(m_exifOrientation, m_userAngle).apply(picture);
    if (picture.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(fileName));
    // Handed over, not shared: the row table then takes these pixels without copying them.
    setBitmap(std::move(picture));
}

void PictureCropper::setBitmap(QImage picture)
{
    // A BGR888 QImage is taken over as it is: when the caller still shares it, the row table's detach
    // gives this instance its own pixels before anything writes to them.
    QImage held = picture.isNull() || picture.width() <= 0 || picture.height() <= 0 ? QImage()
                  : picture.format() == QImage::Format_BGR888                       ? std::move(picture)
                                                                                    : copyBitmap24(picture);
    attachRowImage(m_picture, std::move(held));
    if (!m_picture.picture.isNull() && m_autoCropOnLoad)
        autoCropRect();
}

Rect PictureCropper::autoCropRect()
{
    // Without a picture there is nothing to fit, and the previous rectangle is kept.
    if (m_picture.picture.isNull())
        return m_cropRect;
    m_cropRect = CropGeometry::autoCropRect({m_picture.w, m_picture.h}, m_aspectWidth, m_aspectHeight);
    return m_cropRect;
}

Rect PictureCropper::applyAutoCrop()
{
    setCropRectEx(autoCropRect(), false);
    return m_cropRect;
}

void PictureCropper::changeAspect(int width, int height)
{
    m_aspectWidth = width;
    m_aspectHeight = height;
    applyAutoCrop();
}

void PictureCropper::setCropRectEx(const Rect &value, bool /*changeAspect*/)
{
    // Stored unchecked, even when outside the picture; isValidCrop is the test for that.
    m_cropRect = value;
    if (!m_picture.picture.isNull() && cropChanged)
        cropChanged(*this);
}

bool PictureCropper::isValidCrop(const Rect &value) const
{
    return CropGeometry::isValidCrop(value, {m_picture.w, m_picture.h});
}

void PictureCropper::clear()
{
    setCropRect({});
}

void PictureCropper::setUserAngleEx(int value, bool reloadFile)
{
    m_userAngle = value;
    if (reloadFile)
        loadFile(m_fileName);
}

QImage PictureCropper::croppedBitmap(bool smooth) const
{
    // A valid crop is resampled straight from the picture, without a cut-out copy. Other
    // rectangles and the plain stretch go through copyBitmapRect, and a null cut gives a null
    // image.
    if (smooth && isValidCrop(m_cropRect))
        return resampleBitmapRect(m_picture.picture, m_cropRect, m_aspectWidth, m_aspectHeight);
    const QImage cut = copyBitmapRect(m_picture.picture, m_cropRect);
    if (cut.isNull())
        return {};
    return smooth ? resampleBitmap(cut, m_aspectWidth, m_aspectHeight)
                  : stretchBitmap(cut, m_aspectWidth, m_aspectHeight);
}

bool PictureCropper::isSameSizeJpeg() const
{
    // The angle does not show a mirrored EXIF orientation, hence its own test. The suffix is
    // lowered first, so JPG counts but jpeg does not.
    return !m_picture.picture.isNull() && QFileInfo(m_fileName).suffix().toLower() == u"jpg" && isJpegFile(m_fileName)
           && m_exifAngle + m_userAngle == 0 && !Orientation::fromExif(m_exifOrientation).isMirrored()
           && m_picture.w == m_aspectWidth && m_picture.h == m_aspectHeight;
}
