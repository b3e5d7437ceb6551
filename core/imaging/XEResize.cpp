/*
 * Loads one picture, turns it upright and cuts out a part of it scaled to exactly the target size.
 * LoadFile and Flip hand their result to SetBmp, which holds it as 24-bit pixels and, with
 * automatic cropping on, recomputes the crop for the current target. Hence the target and the user
 * angle are set before the load, and a chosen crop after it.
 */
#include "imaging/XEResize.h"

#include "imaging/Exif.h"
#include "imaging/Fitting.h"
#include "imaging/PictureFile.h"
#include "imaging/Resample.h"
#include "imaging/Transform.h"

#include <QFileInfo>
#include <utility>

void TXEResize::LoadFile(const QString &fileName)
{
    FFileName = fileName;
    // The old picture goes before the new one is decoded, so when LoadPictureFile throws or the
    // file does not exist, no earlier picture is left under the new name.
    SetBmp(QImage());
    FExifAngle = 0;
    if (!QFileInfo::exists(fileName))
        return;
    QImage picture = LoadPictureFile(fileName);
    if (FEnableExifRotation)
        FExifAngle = GetExifAngle(fileName);
    const int angle = FExifAngle + FUserAngle;
    if (angle != 0)
        picture = RotateBitmap(picture, angle);
    // Handed over, not shared: the row table then takes these pixels without copying them.
    SetBmp(std::move(picture));
}

void TXEResize::SetBmp(QImage bmp)
{
    // A BGR888 QImage is taken over as it is: when the caller still shares it, the row table's detach
    // gives this instance its own pixels before anything writes to them.
    QImage held = bmp.isNull() || bmp.width() <= 0 || bmp.height() <= 0 ? QImage()
        : bmp.format() == QImage::Format_BGR888                     ? std::move(bmp)
                                                                    : CopyBitmap24(bmp);
    AttachBmpScan(FBmpScan, std::move(held));
    if (!FBmpScan.bmp.isNull() && FAutoCropOnLoad)
        GetAutoCropRect();
}

// Stores the crop without raising OnCrop; DoAutoCrop sends the same result through SetCropREx,
// which raises it.
TRect TXEResize::GetAutoCropRect()
{
    if (FBmpScan.bmp.isNull())
        return FCropR;
    const QSize s = LargestAspectSize(FBmpScan.w, FBmpScan.h, FAspectWidth, FAspectHeight);
    // If the largest 4:3 size within 1000x600 is 800x600, the rectangle runs from (100, 0) to
    // (900, 600).
    FCropR = RectFromPosSize((FBmpScan.w - s.width()) / 2, (FBmpScan.h - s.height()) / 2, s.width(), s.height());
    return FCropR;
}

TRect TXEResize::DoAutoCrop()
{
    SetCropREx(GetAutoCropRect(), false);
    return FCropR;
}

void TXEResize::ChangeAspect(int width, int height)
{
    FAspectWidth = width;
    FAspectHeight = height;
    DoAutoCrop();
}

void TXEResize::SetCropREx(const TRect &value, bool /*changeAspect*/)
{
    FCropR = value;
    if (!FBmpScan.bmp.isNull() && OnCrop)
        OnCrop(*this);
}

bool TXEResize::IsValidCrop(const TRect &value) const
{
    return !IsRectEmpty(value) && RectContains({0, 0, FBmpScan.w, FBmpScan.h}, value);
}

void TXEResize::Clear()
{
    SetCropR({});
}

void TXEResize::SetUserAngleEx(int value, bool reloadFile)
{
    FUserAngle = value;
    if (reloadFile)
        LoadFile(FFileName);
}

void TXEResize::Flip(int tag)
{
    // Adding 720 keeps the sum positive for a turn to the left: -1 at angle 0 gives 630 % 360 =
    // 270. The held pixels are turned directly, so the file is not decoded again.
    FUserAngle = (tag * 90 + FUserAngle + 720) % 360;
    if (!FBmpScan.bmp.isNull())
        SetBmp(TransformBitmap(FBmpScan.bmp, tag == -1 ? 8 : 6));
}

QImage TXEResize::GetCropBmp(bool smooth) const
{
    if (smooth && IsValidCrop(FCropR))
        return ResampleBitmapRect(FBmpScan.bmp, FCropR, FAspectWidth, FAspectHeight);
    const QImage cut = CopyBitmapRect(FBmpScan.bmp, FCropR);
    if (cut.isNull())
        return {};
    return smooth ? ResampleBitmap(cut, FAspectWidth, FAspectHeight) : StretchBitmap(cut, FAspectWidth, FAspectHeight);
}

bool TXEResize::IsSameSizeJPEG() const
{
    return !FBmpScan.bmp.isNull() && QFileInfo(FFileName).suffix().toLower() == u"jpg"
        && FExifAngle + FUserAngle == 0 && FBmpScan.w == FAspectWidth && FBmpScan.h == FAspectHeight;
}
