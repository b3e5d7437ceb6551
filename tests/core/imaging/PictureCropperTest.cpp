/*
 * Checks how PictureCropper turns a picture into a crop of a wanted aspect and size. The target is
 * set with changeAspect, a picture comes in through loadFile or setBitmap, and the tests read back
 * the rotated bitmap, the automatic crop rectangle and the scaled output. They also pin when a
 * JPEG counts as already having the target size, and what is left after a failed load. Rectangles
 * are written as left, top, right, bottom, with right and bottom exclusive.
 */
#include "imaging/loading/PictureCropper.h"
#include "TestPictures.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/Transform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString saveJpeg(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    // Returns the path only if the file was written, and an empty one otherwise.
    const QString path = dir.filePath(name);
    return saveBitmapAsJpeg(path, image, 90) ? path : QString();
}

QString jpegWithOrientation(const QTemporaryDir &dir, const QString &name, int orientation, int w, int h)
{
    // Tag 274 is the EXIF orientation: 6 asks for a turn by 90 degrees and 8 for 270. Width and
    // height are those of the stored pixels, before any turn.
    const TiffBuilder t(false);
    return writeTempFile(dir.path(), name, jpegWithExif(t.build({t.shortTag(274, quint16(orientation))}), 0, w, h));
}

} // namespace

TEST(PictureCropper, AutomaticCropOfALargePhotoForAWideGallery)
{
    QTemporaryDir dir;
    PictureCropper resize;
    resize.changeAspect(720, 300);
    resize.loadFile(saveJpeg(dir, "photo.jpg", solidPicture(4000, 3000, 40, 80, 120)));
    // 720 x 300 is an aspect of 2.4, so the full width needs 4000 / 2.4 = 1667 rows. Half of the
    // other 1333 is 666, and 666 + 1667 = 2333.
    EXPECT_EQ(resize.cropRect(), (Rect{0, 666, 4000, 2333}));
    const QImage out = resize.croppedBitmap(true);
    EXPECT_EQ(out.size(), QSize(720, 300));
    EXPECT_FALSE(resize.isSameSizeJpeg());
}

TEST(PictureCropper, ExifAndUserRotationAddUp)
{
    QTemporaryDir dir;
    const QString path = jpegWithOrientation(dir, "turned.jpg", 6, 30, 40);
    PictureCropper resize;
    resize.changeAspect(720, 300);
    resize.setUserAngle(90);
    resize.loadFile(path);
    EXPECT_EQ(resize.exifAngle(), 90);
    // loadPictureFile leaves the EXIF turn out, which makes it the reference for both rotations.
    const QImage unrotated = loadPictureFile(path);
    EXPECT_EQ(resize.bitmap(), rotateBitmap(unrotated, 180)) << "EXIF 90 plus user 90";
    // 30 / 2.4 = 12.5 is taken as 12 rows, which leaves 14 above and 14 below.
    EXPECT_EQ(resize.cropRect(), (Rect{0, 14, 30, 26})) << "the crop is taken on the rotated 30 x 40 bitmap";

    // Both settings act on the picture already loaded; no second loadFile is needed.
    resize.setExifRotationEnabled(false);
    resize.setUserAngle(0);
    EXPECT_EQ(resize.exifAngle(), 0);
    EXPECT_EQ(resize.bitmap(), unrotated);
}

TEST(PictureCropper, SameSizeJpegRule)
{
    QTemporaryDir dir;
    const QImage picture = solidPicture(720, 300, 1, 2, 3);
    const QString jpg = saveJpeg(dir, "same.jpg", picture);
    const QString jpeg = saveJpeg(dir, "same.jpeg", picture);
    const QString turned = jpegWithOrientation(dir, "turned.jpg", 8, 720, 300);
    // In the last row the turns add up to a full circle, so the pixels would match the target
    // again, but the rule asks for a sum of 0 and does not reduce 360.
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
        // A new cropper for each row keeps the angle of one case out of the next.
        PictureCropper resize;
        resize.changeAspect(720, 300);
        resize.setUserAngleEx(c.userAngle, false);
        resize.loadFile(c.file);
        EXPECT_EQ(resize.isSameSizeJpeg(), c.same);
    }
}

TEST(PictureCropper, SmallPicturesAreCutAndEnlarged)
{
    PictureCropper resize;
    resize.changeAspect(720, 300);
    resize.setBitmap(randomPicture(100, 100, 3));
    // 100 / 2.4 gives 42 rows, centred with 29 left over on each side. The output is then enlarged
    // to the target size with either value of the flag.
    EXPECT_EQ(resize.cropRect(), (Rect{0, 29, 100, 71}));
    EXPECT_EQ(resize.croppedBitmap(true).size(), QSize(720, 300));
    EXPECT_EQ(resize.croppedBitmap(false).size(), QSize(720, 300));
}

TEST(PictureCropper, CropRectanglesAndTheCropEvent)
{
    PictureCropper resize;
    int crops = 0;
    resize.cropChanged = [&](PictureCropper &) { ++crops; };
    resize.setCropRect({1, 1, 5, 5});
    EXPECT_EQ(crops, 0) << "no event without a bitmap";
    resize.setBitmap(randomPicture(50, 40, 5));
    // A crop may end exactly at the width, as 50 is the first column outside; 51 is one too many.
    EXPECT_TRUE(resize.isValidCrop({0, 0, 50, 40}));
    EXPECT_FALSE(resize.isValidCrop({10, 10, 10, 20})) << "empty";
    EXPECT_FALSE(resize.isValidCrop({-1, 0, 10, 10}));
    EXPECT_FALSE(resize.isValidCrop({0, 0, 51, 10}));
    resize.setCropRect({10, 10, 20, 20});
    // The total is 1, so setting the bitmap and setting the crop together raise a single event.
    EXPECT_EQ(crops, 1);
    // No aspect was set in this test, so this is the default output size.
    EXPECT_EQ(resize.croppedBitmap(false).size(), QSize(640, 480));
    resize.clear();
    EXPECT_EQ(resize.cropRect(), Rect{});
    EXPECT_TRUE(resize.croppedBitmap(true).isNull()) << "empty crop, no output";
}

TEST(PictureCropper, MissingAndBrokenFilesLeaveItEmpty)
{
    QTemporaryDir dir;
    PictureCropper resize;
    // A picture is put in first to show that a failed load also drops the old one. A missing file
    // does so quietly, a broken one throws.
    resize.setBitmap(randomPicture(10, 10, 1));
    resize.loadFile(dir.filePath("missing.jpg"));
    EXPECT_TRUE(resize.bitmap().isNull());
    EXPECT_TRUE(resize.croppedBitmap(true).isNull());
    EXPECT_FALSE(resize.isSameSizeJpeg());

    resize.setBitmap(randomPicture(10, 10, 1));
    EXPECT_ANY_THROW(resize.loadFile(writeTempFile(dir.path(), "broken.jpg", "not a jpeg")));
    EXPECT_TRUE(resize.bitmap().isNull());
}

TEST(PictureCropper, TransparentPngShowsWhite)
{
    QTemporaryDir dir;
    QImage argb(4, 4, QImage::Format_ARGB32);
    // The hidden colour is black, so merely dropping the alpha channel would give a black picture
    // instead of a white one.
    argb.fill(qRgba(0, 0, 0, 0));
    const QString path = dir.filePath("clear.png");
    ASSERT_TRUE(argb.save(path));
    PictureCropper resize;
    resize.loadFile(path);
    EXPECT_EQ(resize.bitmap(), solidPicture(4, 4, 255, 255, 255));
}
