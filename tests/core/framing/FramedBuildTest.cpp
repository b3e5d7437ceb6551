/*
 * Tests what a build writes for one picture: the gallery image, its thumbnail and, where the
 * source is large enough, copies of double size. The fixture saves a drawn picture as JPEG, lets
 * BatchResizer write it into an output folder and loads the result again to look at sizes and
 * pixels. The last test turns to the page side, where the srcset attribute offers a copy if it was
 * both asked for and found on disk. Configure has to run before a picture is written, since it
 * sets the output folder and the sizes.
 */
#include "generator/SourceSet.h"
#include "imaging/batch/BatchResizer.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/DoubleSize.h"

#include "SplitPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage redBlue(int w, int h)
{
    return splitPicture(w, h, qRgb(220, 20, 20), qRgb(20, 20, 220));
}

// JPEG does not keep colours exactly, so each channel may be off by up to 12.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12
           && std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// Each test gets its own temporary folder, which is removed with its files at the end. The resizer
// is declared after the folder and so is destroyed before it.
class FramedBuild : public ::testing::Test {
protected:
    // Uses EXPECT because the ASSERT macros need a function that returns void. The returned path
    // goes straight into writePicture.
    QString input(const QString &name, const QImage &picture)
    {
        const QString file = dir.filePath(name);
        EXPECT_TRUE(saveBitmapAsJpeg(file, picture, 95));
        return file;
    }
    QString out(const QString &name) const { return dir.filePath("out/img/" + name); }
    QImage written(const QString &name) const { return loadPictureFile(out(name)); }

    void configure(QSize gallery)
    {
        resizer.setOutputFolder(dir.filePath("out/img"));
        // Creating the thumb folder creates the img folder above it as well.
        QDir().mkpath(dir.filePath("out/img/thumb"));
        resizer.aspectWidth = gallery.width();
        resizer.aspectHeight = gallery.height();
        resizer.thumbWidth = 30;
        resizer.thumbHeight = 20;
    }

    QTemporaryDir dir;
    BatchResizer resizer;
};

} // namespace

TEST_F(FramedBuild, FitKeepsTheWholePortraitBetweenBandsOfTheBackground)
{
    configure({120, 80});
    resizer.fitMode = FitMode::Color;
    resizer.fitBackground = qRgb(0, 200, 0);
    // Pictures are counted from 0 here but file names from 1, so index 0 writes img1.jpg and
    // thumb/1.jpg.
    ASSERT_TRUE(resizer.writePicture(0, {input("portrait.jpg", redBlue(200, 400)), 0, {}}, {}));
    const QImage img = written("img1.jpg");
    ASSERT_EQ(img.size(), QSize(120, 80));
    // The 40 x 80 picture sits at x 40..79, both its colours whole; bands of green on either side.
    for (const auto &[x, color] :
         {std::pair{5, qRgb(0, 200, 0)}, {42, qRgb(220, 20, 20)}, {77, qRgb(20, 20, 220)}, {114, qRgb(0, 200, 0)}}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(img.pixel(x, 40), color)) << Qt::hex << img.pixel(x, 40);
    }
    EXPECT_EQ(written("thumb/1.jpg").size(), QSize(30, 20));
}

TEST_F(FramedBuild, DoubleSizeCopiesOnlyFromSourcesLargeEnough)
{
    configure({60, 40});
    resizer.hidpi = true;
    // The gallery is 60 x 40, so a doubled crop needs 120 x 80. A source of 240 x 160 has that,
    // while one of 100 x 70 is too narrow. In the fit modes the fitted size counts instead: 80 x
    // 160 is fitted to 20 x 40 and holds twice that, 30 x 60 does not.
    const struct {
        const char *what;
        FitMode fit;
        QSize source;
        bool doubled;
    } cases[] = {
        {"crop: a source of more than twice the size", FitMode::Crop, {240, 160}, true},
        {"crop: the crop is smaller than twice the size", FitMode::Crop, {100, 70}, false},
        {"fit: the whole picture holds twice the fitted size", FitMode::Color, {80, 160}, true},
        {"fit: too small for twice the fitted size", FitMode::Blur, {30, 60}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resizer.fitMode = c.fit;
        // A copy of an earlier build must not outlive a build that cannot make it.
        ASSERT_TRUE(saveBitmapAsJpeg(out("img1@2x.jpg"), redBlue(8, 8), 80));
        ASSERT_TRUE(resizer.writePicture(0, {input("p.jpg", redBlue(c.source.width(), c.source.height())), 0, {}}, {}));
        // The normal image has the full gallery size in each row, even where the source is smaller
        // than that.
        EXPECT_EQ(written("img1.jpg").size(), QSize(60, 40));
        EXPECT_EQ(QFile::exists(out("img1@2x.jpg")), c.doubled);
        EXPECT_EQ(QFile::exists(out("thumb/1@2x.jpg")), c.doubled);
        if (c.doubled) {
            EXPECT_EQ(written("img1@2x.jpg").size(), QSize(120, 80));
            EXPECT_EQ(written("thumb/1@2x.jpg").size(), QSize(60, 40));
        }
        // Without this the thumbnail copy of a doubled row would still be there when the next row
        // checks that none exists.
        QFile::remove(out("thumb/1@2x.jpg"));
    }
}

TEST_F(FramedBuild, AttentionCropFollowsTheSubjectUnlessACropIsStored)
{
    configure({40, 40});
    resizer.cropMode = CropMode::Attention;
    QImage picture(240, 80, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    // The subject spans x 200 to 229, and a centred square crop of the 240 x 80 picture would span
    // 80 to 159 and miss it. A crop 80 wide that holds the whole subject starts between 150 and
    // 160, so output pixel 30,20, at half scale, shows source column 210 to 220 and lies in the
    // subject.
    for (int y = 30; y < 50; ++y)
        for (int x = 200; x < 230; ++x)
            picture.setPixel(x, y, qRgb(250, 0, 200));
    const QString file = input("wide.jpg", picture);
    ASSERT_TRUE(resizer.writePicture(0, {file, 0, {}}, {}));
    EXPECT_FALSE(near(written("img1.jpg").pixel(30, 20), qRgb(128, 128, 128))) << "the subject is in the picture";
    // The stored crop covers x 0 to 79, which is plain grey, so the same pixel tells the two cases
    // apart.
    ASSERT_TRUE(resizer.writePicture(0, {file, 0, {0, 0, 80, 80}}, {}));
    EXPECT_TRUE(near(written("img1.jpg").pixel(30, 20), qRgb(128, 128, 128))) << "a stored crop is kept";
}

TEST_F(FramedBuild, PageOffersACopyOnlyWhereOneWasOfferedAndWritten)
{
    const QString folder = dir.path() + u'/';
    QDir().mkpath(folder + "img");
    // The copies are empty files, as their presence is what matters. Picture 3 has no double size
    // and picture 1 has no copy at all.
    for (const char *name : {"img/img2@2x.jpg", "img/img2@0.5x.jpg", "img/img3@0.5x.jpg"}) {
        QFile copy(folder + name);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    }
    // The two offered flags stand for the half and the double size, in this order. The first row
    // leaves out the half size although its file exists, and img3 leaves out the double size
    // although it is offered. The widths follow from the 720 passed in: 360 and 1440.
    const struct {
        const char *address;
        bool fluid;
        OfferedCopies offered;
        const char *attributes;
    } cases[] = {
        {"img/img2.jpg", false, {false, true}, " srcset=\"img/img2.jpg 720w, img/img2@2x.jpg 1440w\" sizes=\"720px\""},
        {"img/img2.jpg",
         true,
         {true, true},
         " srcset=\"img/img2@0.5x.jpg 360w, img/img2.jpg 720w, img/img2@2x.jpg 1440w\" sizes=\"(max-width: 720px) "
         "100vw, "
         "720px\""},
        {"img/img3.jpg",
         true,
         {true, true},
         " srcset=\"img/img3@0.5x.jpg 360w, img/img3.jpg 720w\" sizes=\"(max-width: "
         "720px) 100vw, 720px\""},
        {"img/img2.jpg", true, {false, false}, ""},
        {"img/img1.jpg", true, {true, true}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(sourceSetAttributes(folder, c.address, 720, c.fluid, c.offered), c.attributes);
    }
    // The suffix goes before the extension, and the folder part stays as it is.
    EXPECT_EQ(doubleSizeFileName("a/thumb/3.jpg"), "a/thumb/3@2x.jpg");
    EXPECT_EQ(halfSizeFileName("a/img3.jpg"), "a/img3@0.5x.jpg");
}
