#pragma once
// TXEResize turns one picture file into one bitmap of an exact target size: it loads the file,
// rotates it upright (EXIF orientation plus the user's rotation), chooses a crop rectangle of the
// target's proportions, cuts it out and resamples it.
//
// Thread contract: an instance is used by one thread at a time and touches only its own buffers, so
// separate instances run in parallel on worker threads. Loading throws ZelError for a file that
// exists but cannot be decoded; the instance is then left without a bitmap.

#include "imaging/BmpScan.h"
#include "imaging/Rect.h"

#include <QString>
#include <functional>

class TXEResize {
public:
    TXEResize() = default;

    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &value) { LoadFile(value); }
    const TRect &CropR() const { return FCropR; }
    void SetCropR(const TRect &value) { SetCropREx(value, true); }
    int AspectWidth() const { return FAspectWidth; }
    void SetAspectWidth(int value) { FAspectWidth = value; }
    int AspectHeight() const { return FAspectHeight; }
    void SetAspectHeight(int value) { FAspectHeight = value; }
    bool AutoCropOnLoad() const { return FAutoCropOnLoad; }
    void SetAutoCropOnLoad(bool value) { FAutoCropOnLoad = value; }
    bool EnableExifRotation() const { return FEnableExifRotation; }
    void SetEnableExifRotation(bool value) { FEnableExifRotation = value; }
    int UserAngle() const { return FUserAngle; }
    void SetUserAngle(int value) { SetUserAngleEx(value, true); }
    int ExifAngle() const { return FExifAngle; }
    int ImageQuality() const { return FImageQuality; }
    void SetImageQuality(int value) { FImageQuality = value; }

    // Raised when the crop rectangle was set while a bitmap is held.
    std::function<void(TXEResize &sender)> OnCrop;

    // Decodes the file (when it exists), rotates it by ExifAngle + UserAngle and holds the result.
    void LoadFile(const QString &fileName);
    // Holds a 24-bit copy of bmp (none drops the held bitmap); with AutoCropOnLoad the crop
    // rectangle becomes the automatic one. A moved-in bitmap of 24 bits is held without a copy.
    void SetBmp(QImage bmp);
    const QImage &GetBmp() const { return FBmpScan.bmp; }

    // The centred crop rectangle of the target's proportions; also stored in CropR. Without a bitmap
    // it does nothing and returns the current CropR.
    TRect GetAutoCropRect();
    TRect DoAutoCrop();
    void ChangeAspect(int width, int height);
    void SetCropREx(const TRect &value, bool changeAspect);
    bool IsValidCrop(const TRect &value) const;
    void Clear();
    void SetUserAngleEx(int value, bool reloadFile);
    // A quarter turn of the held picture: counter-clockwise for -1, clockwise otherwise.
    void Flip(int tag);
    // CropR cut out and scaled to exactly AspectWidth x AspectHeight; none without a cut-out. A smooth
    // scale of a crop inside the picture reads it in place.
    QImage GetCropBmp(bool smooth) const;
    // True when the file could be copied unchanged: a ".jpg" of exactly the target size, unrotated.
    bool IsSameSizeJPEG() const;

private:
    QString FFileName;
    TRect FCropR;
    int FAspectWidth = 640;
    int FAspectHeight = 480;
    bool FAutoCropOnLoad = true;
    bool FEnableExifRotation = true;
    int FUserAngle = 0;
    int FExifAngle = 0;
    int FImageQuality = 0;
    TBmpScan FBmpScan;
};
