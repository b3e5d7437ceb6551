/*
 * Checks how far a picture may be reduced for a preview box, and that a loaded preview reports the
 * size and EXIF turn of the whole picture beside its reduced pixels. The first test covers the
 * arithmetic alone. The second writes a JPEG and a PNG into a temporary directory, loads them
 * under different turns and checks that the pixels still cover the requested box.
 */
#include "imaging/loading/PicturePreview.h"
#include "TestPictures.h"
#include "imaging/codecs/PictureFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PicturePreview, CoarsestReductionNotSmallerThanTheFit)
{
    const struct {
        const char *what;
        QSize full;
        QSize box;
        int denominator;
    } cases[] = {
        {"24 MP into the crop dialog: 1/8 is 750 x 500, below the 810 x 540 fit", {6000, 4000}, {830, 540}, 4},
        {"1/2 is 850 x 600, just covering 800 x 565", {1700, 1200}, {800, 600}, 2},
        {"a small picture is shown whole, never enlarged", {400, 300}, {800, 600}, 1},
        {"1/8 of 8000 x 100 still covers the 800 x 10 fit", {8000, 100}, {800, 600}, 8},
        {"reduced sizes round up, as the decoder does: 1/2 of 1601 is 801", {1601, 1200}, {801, 601}, 2},
        {"no box: the whole picture", {6000, 4000}, {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(previewDenominator(c.full, c.box), c.denominator);
    }
}

TEST(PicturePreview, UprightReducedJpegWithItsFullSize)
{
    QTemporaryDir dir;
    const TiffBuilder t(false);
    // The JPEG is stored 803 x 600. Upright it is 600 x 803, which fits 350 x 350 at about 262 x
    // 350; 1/4 would give 150 x 201, too small, so 1/2 is taken and 803 rounds up to 402.
    const QString turned =
        writeTempFile(dir.path(), "turned.jpg", jpegWithExif(t.build({t.shortTag(274, 6)}), 0, 803, 600));
    const QString png = dir.filePath("plain.png");
    ASSERT_TRUE(saveBitmapAsPng(png, randomPicture(300, 200, 3), 0, false));
    const struct {
        const char *what;
        PreviewRequest request;
        QSize full;
        QSize picture;
        int exifAngle;
    } cases[] = {
        {"EXIF 6 turns it upright; 1/2 of 600 x 803", {turned, 0, true, {350, 350}}, {600, 803}, {300, 402}, 90},
        {"EXIF 6 plus the user's 90 is half a turn", {turned, 90, true, {350, 350}}, {803, 600}, {402, 300}, 90},
        {"EXIF rotation disabled", {turned, 0, false, {350, 350}}, {803, 600}, {402, 300}, 0},
        {"other formats whole", {png, 270, true, {100, 100}}, {200, 300}, {200, 300}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PicturePreview p = loadPicturePreview(c.request);
        EXPECT_EQ(p.fullSize, c.full);
        EXPECT_EQ(p.picture.size(), c.picture);
        EXPECT_EQ(p.exifAngle, c.exifAngle);
        EXPECT_TRUE(previewCovers(p, c.request.box));
    }
    // A file that does not exist gives a null preview, not an exception.
    EXPECT_TRUE(loadPicturePreview({dir.filePath("missing.jpg"), 0, true, {}}).isNull());
}
