#include "imaging/PictureFile.h"
#include "imaging/ScaledLoad.h"
#include "imaging/XEResize.h"
#include "imaging/XEResizeCompo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr QSize kTarget{200, 75};
constexpr QSize kThumb{56, 22};
// Fast against exact: 52 to 57 dB for the smooth waves, 41 to 46 dB for the photographs. A crop
// misplaced by half a pixel of the reduced picture gives at most 41 and 37 dB.
constexpr double kMinPsnrWaves = 48.0;
constexpr double kMinPsnrPhoto = 38.0;

// Smooth waves of different periods per channel: DCT scaling keeps them well, while a crop shifted
// or turned the wrong way shows at once.
QImage Waves(int w, int h)
{
    QImage picture(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        uchar *px = picture.scanLine(y);
        for (int x = 0; x < w; ++x, px += 3) {
            px[0] = uchar(128 + 100 * std::sin((x + y) / 31.0));
            px[1] = uchar(128 + 100 * std::sin(y / 17.0 + x / 97.0));
            px[2] = uchar(128 + 100 * std::sin(x / 23.0));
        }
    }
    return picture;
}

double Psnr(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *pa = a.constScanLine(y);
        const uchar *pb = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i)
            sum += double(pa[i] - pb[i]) * (pa[i] - pb[i]);
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FastDecode : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath("in"));
        for (TXEResizeCompo *compo : {&exact, &fast}) {
            compo->AspectWidth = kTarget.width();
            compo->AspectHeight = kTarget.height();
            compo->ThumbAspectWidth = kThumb.width();
            compo->ThumbAspectHeight = kThumb.height();
            compo->ImageQuality = 95;
        }
        exact.SetOutDir(dir.filePath("exact"));
        fast.SetOutDir(dir.filePath("fast"));
        fast.FastDecode = true;
        QDir().mkpath(exact.OutDir() + "thumb");
        QDir().mkpath(fast.OutDir() + "thumb");
    }

    QString In(const QString &name) const { return dir.filePath("in/" + name); }

    // The gallery bitmap that compo hands to its hook, before the JPEG encoder sees it.
    static QImage GalleryBitmap(const TXEResizeCompo &compo, const TResizeJob &job)
    {
        QImage bitmap;
        EXPECT_TRUE(compo.ResizeOne(0, job, [&](QImage &b) { bitmap = b.copy(); }));
        return bitmap;
    }

    QTemporaryDir dir;
    TXEResizeCompo exact;
    TXEResizeCompo fast;
};

} // namespace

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
        EXPECT_EQ(DctDenominatorFor(c.crop, c.target), c.expected);
    }
}

TEST(ScaledCropPlan, AutomaticCropIsTheOneTheExactTransformChooses)
{
    for (int angle : {0, 90, 180, 270, 450, -90}) {
        SCOPED_TRACE(angle);
        const QSize stored(3001, 2000);
        const bool turned = (angle + 360) % 180 == 90;
        TXEResize resize;
        resize.ChangeAspect(kTarget.width(), kTarget.height());
        resize.SetBmp(CreateBitmap(turned ? 2000 : 3001, turned ? 3001 : 2000, 24));
        const ScaledCropPlan plan = PlanScaledCrop(stored, angle, {0, 0, 0, 0}, kTarget);
        EXPECT_EQ(plan.crop, resize.CropR());
    }
}

TEST_F(FastDecode, SameRegionAsTheExactPipelineAtExactlyTheTargetSizes)
{
    const QString waves = In("waves.jpg");
    ASSERT_TRUE(SaveBitmapAsJpeg(waves, Waves(2003, 1501), 95));
    struct Case {
        const char *what;
        QString file;
        int userAngle;
        TRect cropR;
        double minPsnr;
    };
    QList<Case> cases = {
        {"upright, automatic crop, decoded at 1/4", waves, 0, {}, kMinPsnrWaves},
        {"a quarter turn clockwise", waves, 90, {}, kMinPsnrWaves},
        {"a half turn", waves, 180, {}, kMinPsnrWaves},
        {"a quarter turn counter-clockwise", waves, 270, {}, kMinPsnrWaves},
        {"a user crop, decoded at 1/2", waves, 0, {301, 207, 1501, 657}, kMinPsnrWaves},
        {"a user crop on a turned picture", waves, 90, {100, 901, 1300, 1351}, kMinPsnrWaves},
        {"a user crop on a picture turned the other way", waves, 270, {37, 1103, 1237, 1553}, kMinPsnrWaves},
        {"a crop outside the picture gives the automatic one", waves, 0, {0, 0, 5000, 100}, kMinPsnrWaves},
    };
    const QString shared = ZEL_SHARED_DIR "/testdata/exif-orientation/";
    for (const char *name : {"Landscape_6.jpg", "Landscape_8.jpg", "Portrait_3.jpg"}) {
        if (QFile::exists(shared + name))
            cases.append({"EXIF orientation", shared + name, 0, {}, kMinPsnrPhoto});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TResizeJob job{c.file, c.userAngle, c.cropR};
        const QImage expected = GalleryBitmap(exact, job);
        const QImage actual = GalleryBitmap(fast, job);
        ASSERT_EQ(actual.size(), kTarget);
        EXPECT_EQ(LoadPictureFile(fast.ThumbFileName(0)).size(), kThumb);
        const double psnr = Psnr(actual, expected);
        if (psnr < c.minPsnr) {
            actual.save(dir.filePath("fast.png"));
            expected.save(dir.filePath("exact.png"));
            dir.setAutoRemove(false);
        }
        EXPECT_GE(psnr, c.minPsnr) << "fast and exact bitmaps kept in " << dir.path().toStdString();
    }
}

TEST_F(FastDecode, FilesItCannotReduceComeOutByteIdentical)
{
    const QString same = In("same.jpg");
    ASSERT_TRUE(SaveBitmapAsJpeg(same, Waves(kTarget.width(), kTarget.height()), 70));
    ASSERT_TRUE(SaveBitmapAsJpeg(In("small.jpg"), Waves(390, 150), 90));
    ASSERT_TRUE(SaveBitmapAsPng(In("large.png"), Waves(1601, 700), 0, false));
    exact.NoResizeSameSizeJPEG = fast.NoResizeSameSizeJPEG = true;
    const struct {
        const char *what;
        QString file;
    } cases[] = {
        {"a PNG is never decoded with DCT scaling", In("large.png")},
        {"a JPEG under twice the target", In("small.jpg")},
        {"a same-size JPEG is still copied", same},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TResizeJob job{c.file, 0, {}};
        ASSERT_TRUE(exact.ResizeOne(0, job, {}));
        ASSERT_TRUE(fast.ResizeOne(0, job, {}));
        EXPECT_EQ(Bytes(fast.ImageFileName(0)), Bytes(exact.ImageFileName(0)));
        EXPECT_EQ(Bytes(fast.ThumbFileName(0)), Bytes(exact.ThumbFileName(0)));
    }
    EXPECT_EQ(Bytes(fast.ImageFileName(0)), Bytes(same));
    EXPECT_FALSE(fast.ResizeOne(0, {In("missing.jpg"), 0, {}}, {})) << "a missing file writes nothing, as before";
}
