/*
 * Checks that pictures with an EXIF orientation come out upright, first for the Orientation type
 * alone and then through the loaders. Orientation is compared with transformBitmap and
 * rotateBitmap, applied one step at a time to random pixels. The loader tests write JPEG files
 * that differ only in their orientation block, so a difference in the result comes from the
 * handling of the code and not from the image data.
 */
#include "imaging/pixels/Orientation.h"
#include "TestPictures.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/PicturePreview.h"
#include "imaging/loading/ScaledLoad.h"
#include "imaging/pixels/Transform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The transformBitmap code that undoes each EXIF orientation, as the EXIF standard defines them:
// 5 is stored transposed, 7 transversed.
constexpr int undoingCode[9] = {0, 1, 2, 3, 4, 7, 6, 5, 8};

QByteArray orientationBlock(int code)
{
    const TiffBuilder t(false);
    return t.build({t.shortTag(274, quint16(code))});
}

} // namespace

TEST(Orientation, OneStepEqualsTheTwoTransformsItCombines)
{
    // Odd, unequal sides catch a swapped width or height.
    const QImage src = randomPicture(5, 3, 11);
    // The 64 pairs cover every combination of turn and mirror, including those where the order of
    // the two steps matters.
    for (int a = 1; a <= 8; ++a) {
        for (int b = 1; b <= 8; ++b) {
            SCOPED_TRACE(testing::Message() << "code " << a << " then code " << b);
            // The table only swaps 5 and 7, so it is its own inverse: it turns a transform code
            // into the EXIF code that asks for it as well as the other way round.
            const Orientation both = Orientation::fromExif(undoingCode[a]).then(Orientation::fromExif(undoingCode[b]));
            EXPECT_EQ(transformBitmap(src, both.code()), transformBitmap(transformBitmap(src, a), b));
        }
    }
    // EXIF code 6 needs 90 degrees, and the user's 90 on top makes 180.
    EXPECT_EQ(Orientation::upright(6, 90), Orientation::turn(180)) << "quarter turns add up";
    EXPECT_EQ(Orientation::upright(5, 0).code(), 7);
    EXPECT_EQ(Orientation::fromExif(9), Orientation()) << "unknown codes are the identity";
}

TEST(Orientation, StoredRectHoldsExactlyThePixelsOfTheUprightRect)
{
    const QImage src = randomPicture(7, 5, 3);
    const Rect upright{1, 2, 4, 5}; // inside every orientation of 7 x 5 (5 x 7 when turned)
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        const Orientation o = Orientation::fromExif(undoingCode[code]);
        EXPECT_EQ(o.code(), code);
        const Rect stored = o.storedRect(upright, src.size());
        // Cutting the stored pixels and then turning the piece must equal turning the whole
        // picture and then cutting. An offset of one pixel or a swapped side would show at once in
        // random pixels.
        EXPECT_EQ(o.apply(copyBitmapRect(src, stored)), copyBitmapRect(o.apply(src), upright));
    }
}

TEST(Orientation, EveryCodeIsAppliedToThePixelsByEveryLoader)
{
    QTemporaryDir dir;
    // Sides of 61 and 37 are not multiples of 8, so the JPEG has partly filled blocks at two
    // edges, which must not show up after a mirror or turn.
    const QByteArray plain = jpegWithExif(orientationBlock(1), 0, 61, 37);
    const QString plainFile = writeTempFile(dir.path(), "plain.jpg", plain);
    // Decoded from the file with code 1, these are the pixels as stored; they serve as the base
    // for each expected picture.
    const QImage stored = loadPictureFile(plainFile);
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        // The same JPEG data, only the orientation differs.
        QByteArray bytes = plain;
        // The two segments differ only in the orientation value, so the length and the compressed
        // data behind them stay as they were and exact equality can be demanded.
        bytes.replace(exifSegment(orientationBlock(1)), exifSegment(orientationBlock(code)));
        const QString file = writeTempFile(dir.path(), QStringLiteral("o%1.jpg").arg(code), bytes);
        for (const int user : {0, 90}) {
            SCOPED_TRACE(user);
            // The EXIF orientation is undone first and the user's turn follows; for a mirrored
            // picture the reverse order would give another result.
            const QImage expected = rotateBitmap(transformBitmap(stored, undoingCode[code]), user);
            PictureCropper crop;
            // The angle is set before the file is loaded, so it has to be combined with the
            // orientation found in the file.
            crop.setUserAngleEx(user, false);
            crop.loadFile(file);
            EXPECT_EQ(crop.bitmap(), expected) << "gallery pictures and convert";
            const PicturePreview preview = loadPicturePreview({file, user, true, {}});
            EXPECT_EQ(preview.picture, expected) << "the crop editor's frame";
            EXPECT_EQ(preview.fullSize, expected.size());
        }
    }
}

TEST(Orientation, FastJpegPathMirrorsLikeTheExactOne)
{
    QTemporaryDir dir;
    // Smooth, so that the reduced decode and the exact one differ only a little.
    const QImage smooth = randomPicture(16, 12, 5)
                              .scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_BGR888);
    const QByteArray plain = insertAfterStart(encodeJpeg(smooth, 95), exifSegment(orientationBlock(1)));
    // All three are mirrored codes, and 5 and 7 also swap the sides, so the 640 x 480 picture
    // becomes 480 x 640 before the crop.
    for (const int code : {2, 5, 7}) {
        SCOPED_TRACE(code);
        QByteArray bytes = plain;
        bytes.replace(exifSegment(orientationBlock(1)), exifSegment(orientationBlock(code)));
        const QString file = writeTempFile(dir.path(), QStringLiteral("m%1.jpg").arg(code), bytes);
        const QSize target(60, 40);
        const std::optional<QImage> fast = loadScaledCrop(file, 0, {}, target, CropDecode::Fast);
        // Stops here when the fast path declines the file, since the picture is dereferenced
        // below.
        ASSERT_TRUE(fast.has_value());
        PictureCropper exact;
        // The exact path gets the same 60 x 40 proportion, so both crop the same part: a strip 480
        // x 320 of the upright picture for codes 5 and 7.
        exact.changeAspect(target.width(), target.height());
        exact.loadFile(file);
        EXPECT_LT(meanAbsoluteDifference(*fast, exact.croppedBitmap(true)), 3.0);
    }
}

TEST(Orientation, ExifBehindJfifAndAnIccProfileStillTurnsThePicture)
{
    QTemporaryDir dir;
    // What editors and phones write: JFIF, then a 2 KB ICC profile, then the EXIF block.
    const QByteArray jfif = jpegSegment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    const QByteArray icc = jpegSegment(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14) + QByteArray(2048, 'x'));
    // Both segments go in right after the start marker and so push the EXIF segment more than 2 KB
    // into the file.
    const QByteArray bytes = insertAfterStart(jpegWithExif(orientationBlock(6), 0, 48, 32), jfif + icc);
    const QString file = writeTempFile(dir.path(), "phone.jpg", bytes);
    PictureCropper crop;
    crop.loadFile(file);
    EXPECT_EQ(crop.exifOrientation(), 6);
    EXPECT_EQ(crop.bitmap().size(), QSize(32, 48)) << "portrait pixels";
}
