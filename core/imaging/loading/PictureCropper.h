#pragma once
// PictureCropper turns one picture file into one bitmap of an exact target size: it loads the file,
// rotates it upright (EXIF orientation plus the user's rotation), chooses a crop rectangle of the
// target's proportions, cuts it out and resamples it.
//
// Thread contract: an instance is used by one thread at a time and touches only its own buffers, so
// separate instances run in parallel on worker threads. Loading throws ZelError for a file that
// exists but cannot be decoded; the instance is then left without a bitmap.

#include "base/Rect.h"
#include "imaging/pixels/RowImage.h"

#include <QString>
#include <functional>

class PictureCropper {
public:
    PictureCropper() = default;

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &value) { loadFile(value); }
    const Rect &cropRect() const { return m_cropRect; }
    void setCropRect(const Rect &value) { setCropRectEx(value, true); }
    int aspectWidth() const { return m_aspectWidth; }
    void setAspectWidth(int value) { m_aspectWidth = value; }
    int aspectHeight() const { return m_aspectHeight; }
    void setAspectHeight(int value) { m_aspectHeight = value; }
    bool autoCropOnLoad() const { return m_autoCropOnLoad; }
    void setAutoCropOnLoad(bool value) { m_autoCropOnLoad = value; }
    bool exifRotationEnabled() const { return m_exifRotationEnabled; }
    void setExifRotationEnabled(bool value) { m_exifRotationEnabled = value; }
    int userAngle() const { return m_userAngle; }
    void setUserAngle(int value) { setUserAngleEx(value, true); }
    int exifAngle() const { return m_exifAngle; }
    // The EXIF orientation code applied on load (1 when there is none or rotation is off).
    int exifOrientation() const { return m_exifOrientation; }
    // The decoder's complaint about a damaged file it still delivered at the last load; empty if none.
    const QString &decodeWarning() const { return m_warning; }
    int imageQuality() const { return m_quality; }
    void setImageQuality(int value) { m_quality = value; }

    // Raised when the crop rectangle was set while a bitmap is held.
    std::function<void(PictureCropper &sender)> cropChanged;

    // Decodes the file (when it exists), turns it upright by its EXIF orientation (mirrored codes too)
    // followed by userAngle, and holds the result.
    void loadFile(const QString &fileName);
    // Holds a 24-bit copy of picture (none drops the held bitmap); with autoCropOnLoad the crop
    // rectangle becomes the automatic one. A moved-in bitmap of 24 bits is held without a copy.
    void setBitmap(QImage picture);
    const QImage &bitmap() const { return m_picture.picture; }

    // The centred crop rectangle of the target's proportions; also stored in cropRect. Without a bitmap
    // it does nothing and returns the current cropRect.
    Rect autoCropRect();
    Rect applyAutoCrop();
    void changeAspect(int width, int height);
    void setCropRectEx(const Rect &value, bool changeAspect);
    bool isValidCrop(const Rect &value) const;
    void clear();
    void setUserAngleEx(int value, bool reloadFile);
    // cropRect cut out and scaled to exactly aspectWidth x aspectHeight; none without a cut-out. A smooth
    // scale of a crop inside the picture reads it in place.
    QImage croppedBitmap(bool smooth) const;
    // True when the file could be copied unchanged: a ".jpg" of exactly the target size, unrotated.
    bool isSameSizeJpeg() const;

private:
    QString m_fileName;
    Rect m_cropRect;
    int m_aspectWidth = 640;
    int m_aspectHeight = 480;
    bool m_autoCropOnLoad = true;
    bool m_exifRotationEnabled = true;
    int m_userAngle = 0;
    int m_exifAngle = 0;
    int m_exifOrientation = 1;
    int m_quality = 0;
    QString m_warning;
    RowImage m_picture;
};
