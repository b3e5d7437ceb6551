/*
 * Compares two BatchResizer objects that differ in fastDecode and output folder, one decoding
 * JPEGs at reduced size and one exactly. The choice of reduction and the planned crop are tested
 * by themselves first. Then the bitmaps both hand to the hook are compared by PSNR where a
 * reduction applies, and the written files byte by byte where it does not.
 */
#include "TestPictures.h"
#include "imaging/batch/BatchResizer.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/ScaledLoad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr QSize targetSize{200, 75};
constexpr QSize thumbSize{56, 22};
// Fast against exact: 52 to 57 dB for the smooth waves, 41 to 46 dB for the photographs. A crop
// misplaced by half a pixel of the reduced picture gives at most 41 and 37 dB.
constexpr double minPsnrWaves = 48.0;
// Photographs have finer detail than the waves and lose more in a reduced decode, so their limit
// is lower.
constexpr double minPsnrPhoto = 38.0;

// Smooth waves of different periods per channel: DCT scaling keeps them well, while a crop shifted
// or turned the wrong way shows at once.
QImage waves(int w, int h)
{
    QImage picture(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        uchar *px = picture.scanLine(y);
        // The three channels vary along different directions, so a turned, mirrored or
        // channel-swapped result cannot match by symmetry.
        for (int x = 0; x < w; ++x, px += 3) {
            px[0] = uchar(128 + 100 * std::sin((x + y) / 31.0));
            px[1] = uchar(128 + 100 * std::sin(y / 17.0 + x / 97.0));
            px[2] = uchar(128 + 100 * std::sin(x / 23.0));
        }
    }
    return picture;
}

// Every setting made for one object is made for the other too, so a difference in output comes
// from the fast decode.
class FastDecode : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath("in"));
        for (BatchResizer *compo : {&exact, &fast}) {
            compo->aspectWidth = targetSize.width();
            compo->aspectHeight = targetSize.height();
            compo->thumbWidth = thumbSize.width();
            compo->thumbHeight = thumbSize.height();
            compo->imageQuality = 95;
        }
        exact.setOutputFolder(dir.filePath("exact"));
        fast.setOutputFolder(dir.filePath("fast"));
        fast.fastDecode = true;
        // The tests call writePicture directly instead of start, so the folders are made here.
        QDir().mkpath(exact.outputFolder() + "thumb");
        QDir().mkpath(fast.outputFolder() + "thumb");
    }

    QString inputPath(const QString &name) const { return dir.filePath("in/" + name); }

    // The gallery bitmap that compo hands to its hook, before the JPEG encoder sees it.
    static QImage galleryBitmap(const BatchResizer &compo, const ResizeJob &job)
    {
        QImage bitmap;
        // Index 0 is used for every job, so each call replaces the first image and thumbnail in
        // that object's folder.
        EXPECT_TRUE(compo.writePicture(0, job, [&](QImage &b) { bitmap = b.copy(); }));
        return bitmap;
    }

    QTemporaryDir dir;
    BatchResizer exact;
    BatchResizer fast;
};

} // namespace

// A reduction by d is allowed when the crop divided by d is still at least twice the target in
// both directions. 11520 x 4320 at 1/8 is 1440 x 540, exactly twice 720 x 270; one pixel less in
// width gives 1439.875 and falls back to 1/4. For 8000 x 600 even 1/2 leaves a height of 300,
// under 540, so the answer is 1.
TEST(DctDenominator, LargestReductionThatKeepsTwiceTheTargetBothWays)
{
    const struct {
        const char *what;
        QSize crop;
        QSize target;
        int expected;
    } cases[] = {
        {"exactly twice the target at 1/8", {11520, 4320}, {720, 270}, 8},
        {"a pixel short of 1/8 gives 1/4", {11519, 4320}, {720, 270}, 4},
        {"exactly twice the target at 1/4", {5760, 2160}, {720, 270}, 4},
        {"exactly twice the target at 1/2", {2880, 1080}, {720, 270}, 2},
        {"a 16 MP crop of 720 x 270 at 1/2", {4000, 1500}, {720, 270}, 2},
        {"just under twice the target: no reduction", {1439, 540}, {720, 270}, 1},
        {"the height decides for a wide, low crop", {8000, 600}, {720, 270}, 1},
        {"the width decides for a narrow, tall crop", {3000, 8000}, {720, 270}, 2},
        {"a thumbnail target", {1000, 400}, {112, 44}, 4},
        {"the target size itself", {720, 270}, {720, 270}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dctDenominatorFor(c.crop, c.target), c.expected);
    }
}

TEST(ScaledCropPlan, AutomaticCropIsTheOneTheExactTransformChooses)
{
    for (int angle : {0, 90, 180, 270, 450, -90}) {
        SCOPED_TRACE(angle);
        const QSize stored(3001, 2000);
        // Adding 360 makes -90 count as a quarter turn: 270 % 180 is 90, while -90 % 180 is -90 in
        // C++. 450 gives 810 % 180, also 90.
        const bool turned = (angle + 360) % 180 == 90;
        PictureCropper resize;
        resize.changeAspect(targetSize.width(), targetSize.height());
        // The cropper is given the picture as it stands after turning, with width and height
        // swapped for quarter turns, while planScaledCrop gets the stored size and the turn.
        resize.setBitmap(createBitmap(turned ? 2000 : 3001, turned ? 3001 : 2000, 24));
        // The all-zero rectangle asks for the automatic crop.
        const ScaledCropPlan plan = planScaledCrop(stored, Orientation::turn(angle), {0, 0, 0, 0}, targetSize);
        EXPECT_EQ(plan.crop, resize.cropRect());
    }
}

TEST_F(FastDecode, SameRegionAsTheExactPipelineAtExactlyTheTargetSizes)
{
    const QString wavesFile = inputPath("waves.jpg");
    ASSERT_TRUE(saveBitmapAsJpeg(wavesFile, waves(2003, 1501), 95));
    struct Case {
        const char *what;
        QString file;
        int userAngle;
        Rect cropR;
        double minPsnr;
    };
    // User crops are in coordinates of the turned picture: a bottom edge of 1553 is beyond the
    // stored height of 1501 but fits the turned height of 2003. The 1200 x 450 crops allow 1/2, as
    // 600 x 225 is at least 400 x 150, and 1/4 would leave only 300 in width.
    QList<Case> cases = {
        {"upright, automatic crop, decoded at 1/4", wavesFile, 0, {}, minPsnrWaves},
        {"a quarter turn clockwise", wavesFile, 90, {}, minPsnrWaves},
        {"a half turn", wavesFile, 180, {}, minPsnrWaves},
        {"a quarter turn counter-clockwise", wavesFile, 270, {}, minPsnrWaves},
        {"a user crop, decoded at 1/2", wavesFile, 0, {301, 207, 1501, 657}, minPsnrWaves},
        {"a user crop on a turned picture", wavesFile, 90, {100, 901, 1300, 1351}, minPsnrWaves},
        {"a user crop on a picture turned the other way", wavesFile, 270, {37, 1103, 1237, 1553}, minPsnrWaves},
        {"a crop outside the picture gives the automatic one", wavesFile, 0, {0, 0, 5000, 100}, minPsnrWaves},
    };
    const QString shared = ZEL_SHARED_DIR "/testdata/exif-orientation/";
    for (const char *name : {"Landscape_6.jpg", "Landscape_8.jpg", "Portrait_3.jpg"}) {
        if (QFile::exists(shared + name))
            cases.append({"EXIF orientation", shared + name, 0, {}, minPsnrPhoto});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ResizeJob job{c.file, c.userAngle, c.cropR};
        const QImage expected = galleryBitmap(exact, job);
        const QImage actual = galleryBitmap(fast, job);
        ASSERT_EQ(actual.size(), targetSize);
        // Reads the thumbnail that the fast call just above has written under index 0.
        EXPECT_EQ(loadPictureFile(fast.thumbFileName(0)).size(), thumbSize);
        const double measured = psnr(actual, expected);
        // The temporary directory is deleted at the end of the test, so on a miss both bitmaps are
        // saved and the deletion is switched off before the message names the folder.
        if (measured < c.minPsnr) {
            actual.save(dir.filePath("fast.png"));
            expected.save(dir.filePath("exact.png"));
            dir.setAutoRemove(false);
        }
        EXPECT_GE(measured, c.minPsnr) << "fast and exact bitmaps kept in " << dir.path().toStdString();
    }
}

TEST_F(FastDecode, FilesItCannotReduceComeOutByteIdentical)
{
    const QString same = inputPath("same.jpg");
    ASSERT_TRUE(saveBitmapAsJpeg(same, waves(targetSize.width(), targetSize.height()), 70));
    // Half of 390 is 195, less than the target width itself, so no reduction is possible.
    ASSERT_TRUE(saveBitmapAsJpeg(inputPath("small.jpg"), waves(390, 150), 90));
    // Large enough that a JPEG of this size would be reduced; only the format keeps it on the
    // exact path.
    ASSERT_TRUE(saveBitmapAsPng(inputPath("large.png"), waves(1601, 700), 0, false));
    exact.copySameSizeJpeg = fast.copySameSizeJpeg = true;
    const struct {
        const char *what;
        QString file;
    } cases[] = {
        {"a PNG is never decoded with DCT scaling", inputPath("large.png")},
        {"a JPEG under twice the target", inputPath("small.jpg")},
        {"a same-size JPEG is still copied", same},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ResizeJob job{c.file, 0, {}};
        ASSERT_TRUE(exact.writePicture(0, job, {}));
        ASSERT_TRUE(fast.writePicture(0, job, {}));
        EXPECT_EQ(fileBytes(fast.imageFileName(0)), fileBytes(exact.imageFileName(0)));
        EXPECT_EQ(fileBytes(fast.thumbFileName(0)), fileBytes(exact.thumbFileName(0)));
    }
    // Relies on the same-size case being last in the table, because index 0 holds the output of
    // the latest job.
    EXPECT_EQ(fileBytes(fast.imageFileName(0)), fileBytes(same));
    EXPECT_FALSE(fast.writePicture(0, {inputPath("missing.jpg"), 0, {}}, {}))
        << "a missing file writes nothing, as before";
}
