/*
 * Exercises TXEResize from loading a picture to the resampled crop. Most tests set the target with
 * ChangeAspect, hand over a file or bitmap, and then look at the crop rectangle, the held bitmap
 * or the output. Rotation comes from the EXIF orientation and the user angle together, and the
 * crop is taken on the turned bitmap. The rest covers the crop event, the rule for files already
 * of the target size, and input that cannot be loaded.
 */
#include "TestPictures.h"
#include "imaging/PictureFile.h"
#include "imaging/Transform.h"
#include "imaging/XEResize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed save comes back as an empty path.
QString SaveJpeg(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    return SaveBitmapAsJpeg(path, image, 90) ? path : QString();
}

// Tag 274 is the EXIF orientation. w and h are the stored size, before any turning.
QString JpegWithOrientation(const QTemporaryDir &dir, const QString &name, int orientation, int w, int h)
{
    const TiffBuilder t(false);
    return WriteTempFile(dir.path(), name, JpegWithExif(t.Build({t.ShortTag(274, quint16(orientation))}), 0, w, h));
}

} // namespace

TEST(XEResize, AutomaticCropOfALargePhotoForAWideGallery)
{
    QTemporaryDir dir;
    TXEResize resize;
    resize.ChangeAspect(720, 300);
    resize.LoadFile(SaveJpeg(dir, "photo.jpg", SolidPicture(4000, 3000, 40, 80, 120)));
    // 720:300 is 2.4, so the full width of 4000 needs 1666.67 rows, rounded to 1667. Centred in
    // 3000 rows they start at 666 and end before 2333.
    EXPECT_EQ(resize.CropR(), (TRect{0, 666, 4000, 2333}));
    const QImage out = resize.GetCropBmp(true);
    EXPECT_EQ(out.size(), QSize(720, 300));
    EXPECT_FALSE(resize.IsSameSizeJPEG());
}

TEST(XEResize, ExifAndUserRotationAddUp)
{
    QTemporaryDir dir;
    // Orientation 6 asks for a quarter turn of 90 degrees.
    const QString path = JpegWithOrientation(dir, "turned.jpg", 6, 30, 40);
    TXEResize resize;
    resize.ChangeAspect(720, 300);
    resize.SetUserAngle(90);
    resize.LoadFile(path);
    EXPECT_EQ(resize.ExifAngle(), 90);
    const QImage unrotated = LoadPictureFile(path);
    EXPECT_EQ(resize.GetBmp(), RotateBitmap(unrotated, 180)) << "EXIF 90 plus user 90";
    // 30 / 2.4 is 12.5 rows, expected as 12; (40 - 12) / 2 puts the top at 14. The half turn keeps
    // the stored 30 x 40 size.
    EXPECT_EQ(resize.CropR(), (TRect{0, 14, 30, 26})) << "the crop is taken on the rotated 30 x 40 bitmap";

    // Both settings must act on the picture already held, since the file is not loaded again. With
    // EXIF rotation off, the reported angle is 0 too.
    resize.SetEnableExifRotation(false);
    resize.SetUserAngle(0);
    EXPECT_EQ(resize.ExifAngle(), 0);
    EXPECT_EQ(resize.GetBmp(), unrotated);
}

TEST(XEResize, SameSizeJpegRule)
{
    QTemporaryDir dir;
    const QImage picture = SolidPicture(720, 300, 1, 2, 3);
    const QString jpg = SaveJpeg(dir, "same.jpg", picture);
    const QString jpeg = SaveJpeg(dir, "same.jpeg", picture);
    // Orientation 8 is a turn of 270 degrees. Adding the user's 90 would bring the picture back to
    // 720 x 300, so the size alone cannot explain the expected false.
    const QString turned = JpegWithOrientation(dir, "turned.jpg", 8, 720, 300);
    const struct {
        const char *what;
        QString file;
        int userAngle;
        bool same;
    } cases[] = {
        {".jpg of the target size, unrotated", jpg, 0, true},
        {".jpeg does not count", jpeg, 0, false},
        {"a user rotation does not count", jpg, 180, false},
        {"EXIF 270 plus user 90 is 360, not 0", turned, 90, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TXEResize resize;
        resize.ChangeAspect(720, 300);
        resize.SetUserAngleEx(c.userAngle, false);
        resize.LoadFile(c.file);
        EXPECT_EQ(resize.IsSameSizeJPEG(), c.same);
    }
}

TEST(XEResize, SmallPicturesAreCutAndEnlarged)
{
    TXEResize resize;
    resize.ChangeAspect(720, 300);
    resize.SetBmp(RandomPicture(100, 100, 3));
    // 100 / 2.4 rounds to 42 rows, and (100 - 42) / 2 gives the top 29.
    EXPECT_EQ(resize.CropR(), (TRect{0, 29, 100, 71}));
    EXPECT_EQ(resize.GetCropBmp(true).size(), QSize(720, 300));
    EXPECT_EQ(resize.GetCropBmp(false).size(), QSize(720, 300));
}

TEST(XEResize, FlipTurnsTheHeldPictureAndCountsTheAngle)
{
    TXEResize resize;
    const QImage src = RandomPicture(300, 200, 4);
    resize.SetBmp(src);
    // A turn back from 0 must be stored as 270, not -90. The two turns forward then pass 360 and
    // end at 90.
    resize.Flip(-1);
    EXPECT_EQ(resize.UserAngle(), 270);
    EXPECT_EQ(resize.GetBmp(), TransformBitmap(src, 8));
    resize.Flip(1);
    resize.Flip(1);
    EXPECT_EQ(resize.UserAngle(), 90);
    EXPECT_EQ(resize.GetBmp().size(), QSize(200, 300));
}

TEST(XEResize, CropRectanglesAndTheCropEvent)
{
    TXEResize resize;
    int crops = 0;
    resize.OnCrop = [&](TXEResize &) { ++crops; };
    resize.SetCropR({1, 1, 5, 5});
    EXPECT_EQ(crops, 0) << "no event without a bitmap";
    resize.SetBmp(RandomPicture(50, 40, 5));
    // Right and bottom are exclusive, so the whole 50 x 40 picture is valid and a right edge of 51
    // is one too many.
    EXPECT_TRUE(resize.IsValidCrop({0, 0, 50, 40}));
    EXPECT_FALSE(resize.IsValidCrop({10, 10, 10, 20})) << "empty";
    EXPECT_FALSE(resize.IsValidCrop({-1, 0, 10, 10}));
    EXPECT_FALSE(resize.IsValidCrop({0, 0, 51, 10}));
    resize.SetCropR({10, 10, 20, 20});
    // The count covers SetBmp as well: together with SetCropR it may raise just one event.
    EXPECT_EQ(crops, 1);
    // No ChangeAspect was called here, so 640 x 480 is the default target.
    EXPECT_EQ(resize.GetCropBmp(false).size(), QSize(640, 480));
    resize.Clear();
    EXPECT_EQ(resize.CropR(), TRect{});
    EXPECT_TRUE(resize.GetCropBmp(true).isNull()) << "empty crop, no output";
}

TEST(XEResize, MissingAndBrokenFilesLeaveItEmpty)
{
    QTemporaryDir dir;
    TXEResize resize;
    // A picture is held before each failing load, so an empty result proves that the load dropped
    // it.
    resize.SetBmp(RandomPicture(10, 10, 1));
    resize.LoadFile(dir.filePath("missing.jpg"));
    EXPECT_TRUE(resize.GetBmp().isNull());
    EXPECT_TRUE(resize.GetCropBmp(true).isNull());
    EXPECT_FALSE(resize.IsSameSizeJPEG());

    resize.SetBmp(RandomPicture(10, 10, 1));
    // A missing file empties the object quietly, while an undecodable one throws. The old picture
    // must be gone in both cases.
    EXPECT_ANY_THROW(resize.LoadFile(WriteTempFile(dir.path(), "broken.jpg", "not a jpeg")));
    EXPECT_TRUE(resize.GetBmp().isNull());
}

TEST(XEResize, TransparentPngShowsWhite)
{
    QTemporaryDir dir;
    QImage argb(4, 4, QImage::Format_ARGB32);
    // Fully transparent black: a loader that merely discarded the alpha would show black instead
    // of white.
    argb.fill(qRgba(0, 0, 0, 0));
    const QString path = dir.filePath("clear.png");
    ASSERT_TRUE(argb.save(path));
    TXEResize resize;
    resize.LoadFile(path);
    EXPECT_EQ(resize.GetBmp(), SolidPicture(4, 4, 255, 255, 255));
}
