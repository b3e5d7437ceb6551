/*
 * Runs makeThumbnail on picture files in a temporary folder and checks the thumbnail, the reported
 * full size and where the result came from. The picture to show for files that cannot be read is
 * passed in by the caller. Expected sizes follow from fitting into a box 180 wide and 160 high:
 * 4:3 becomes 180 x 135 and 3:4 becomes 120 x 160. The last test checks the choice of decoding
 * reduction on its own.
 */
#include "thumbnails/MakeThumbnail.h"
#include "ThumbnailFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// JPEG colours drift a little; a channel within this counts as equal.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
           && std::abs(a.blue() - b.blue()) < 40;
}

QImage notFoundPicture()
{
    QImage picture(180, 135, QImage::Format_BGR888);
    picture.fill(Qt::gray);
    return picture;
}

class MakeThumbnailTest : public ::testing::Test {
protected:
    // Fields not set here keep their defaults; a test that needs another value, such as smooth,
    // sets it on the returned request.
    ThumbnailRequest request(const QString &path, int userAngle = 0, bool exif = true) const
    {
        ThumbnailRequest r;
        r.fileName = path;
        r.userAngle = userAngle;
        r.exifRotation = exif;
        return r;
    }

    QTemporaryDir dir;
};

TEST_F(MakeThumbnailTest, ExifAndUserAnglesTurnTheThumbnail)
{
    // Stored 64 x 48 (landscape) with a red top-left corner on blue; EXIF orientation 6 means the
    // camera was turned a quarter clockwise. The mirrored codes are mirrored back.
    struct Case {
        // The full size follows the EXIF turn but not the user's angle, and the EXIF angle stays 0
        // for the mirrored codes 2, 5 and 7 even where width and height are swapped. A quarter
        // clockwise takes the red centre from (0.25, 0.25) to (0.75, 0.25); another quarter takes
        // it to (0.75, 0.75).
        const char *what;
        int orientation;
        int userAngle;
        bool exif;
        QSize thumbnail;
        QSize fullSize;
        int exifAngle;
        QPointF redAt; // where the red corner lands, as a fraction of the thumbnail
    } cases[] = {
        {"EXIF 6 gives a portrait, the corner at the top right", 6, 0, true, {120, 160}, {48, 64}, 90, {0.75, 0.25}},
        {"a user quarter turn on top makes it upside down", 6, 90, true, {180, 135}, {48, 64}, 90, {0.75, 0.75}},
        {"without EXIF rotation it stays landscape", 6, 0, false, {180, 135}, {64, 48}, 0, {0.25, 0.25}},
        {"the user angle alone", 6, 270, false, {120, 160}, {64, 48}, 0, {0.25, 0.75}},
        {"EXIF 2 is mirrored left to right", 2, 0, true, {180, 135}, {64, 48}, 0, {0.75, 0.25}},
        {"EXIF 5 is stored transposed: a portrait, the corner stays",
         5,
         0,
         true,
         {120, 160},
         {48, 64},
         0,
         {0.25, 0.25}},
        {"EXIF 7 is stored transversed: a portrait, the corner at the bottom right",
         7,
         0,
         true,
         {120, 160},
         {48, 64},
         0,
         {0.75, 0.75}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeJpeg(dir.path(), QStringLiteral("o%1.jpg").arg(c.orientation),
                                       markedPicture(64, 48, Qt::blue, Qt::red), c.orientation);
        const MadeThumbnail made = makeThumbnail(request(path, c.userAngle, c.exif), notFoundPicture());
        EXPECT_EQ(made.source, ThumbnailSource::Decoded);
        EXPECT_EQ(made.image.size(), c.thumbnail);
        EXPECT_EQ(made.fullSize, c.fullSize);
        EXPECT_EQ(made.exifAngle, c.exifAngle);
        // The fraction becomes a pixel in the middle of the red quarter, away from its blurred
        // border: (90, 40) in a 120 x 160 thumbnail for EXIF 6 alone.
        const QPoint red(int(c.redAt.x() * made.image.width()), int(c.redAt.y() * made.image.height()));
        EXPECT_TRUE(near(made.image.pixelColor(red), Qt::red)) << made.image.pixelColor(red).name().toStdString();
    }
}

TEST_F(MakeThumbnailTest, MissingAndDamagedFilesGetTheNotFoundPicture)
{
    const MadeThumbnail missing = makeThumbnail(request(dir.filePath("gone.jpg")), notFoundPicture());
    EXPECT_EQ(missing.source, ThumbnailSource::Missing);
    EXPECT_EQ(missing.fullSize, QSize(180, 135));
    EXPECT_EQ(missing.image.size(), QSize(180, 135));
    EXPECT_EQ(missing.image.pixelColor(90, 60), QColor(Qt::gray));

    QFile damaged(dir.filePath("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF\xE0 this is no picture");
    // Closing writes out the buffered bytes, which must be on disk before the file is read back.
    damaged.close();
    const MadeThumbnail unreadable = makeThumbnail(request(damaged.fileName()), notFoundPicture());
    EXPECT_EQ(unreadable.source, ThumbnailSource::Unreadable);
    EXPECT_TRUE(unreadable.error.contains("damaged.jpg")) << unreadable.error.toStdString();
    EXPECT_EQ(unreadable.image.size(), QSize(180, 135));

    const MadeThumbnail blank = makeThumbnail(request(dir.filePath("gone.png")), QImage());
    EXPECT_EQ(blank.fullSize, QSize(64, 64)) << "no not-found picture: a blank 64 x 64 one";
    // A square is limited by the height of the box, so 64 x 64 is enlarged to 160 x 160.
    EXPECT_EQ(blank.image.size(), QSize(160, 160));
}

TEST_F(MakeThumbnailTest, LargeJpegIsDecodedReducedButReportsItsFullSize)
{
    const QString path = writeJpeg(dir.path(), "large.JPG", markedPicture(1603, 1201, Qt::green, Qt::red));
    ThumbnailRequest r = request(path);
    r.smooth = true;
    const MadeThumbnail made = makeThumbnail(r, notFoundPicture());
    // 1603 and 1201 are not multiples of 8, so a full size worked back from a reduced decode would
    // not match; it has to come from the file's own dimensions.
    EXPECT_EQ(made.fullSize, QSize(1603, 1201));
    EXPECT_EQ(made.image.size(), QSize(180, 135));
    EXPECT_TRUE(near(made.image.pixelColor(10, 10), Qt::red));
    EXPECT_TRUE(near(made.image.pixelColor(170, 125), Qt::green));
}

TEST_F(MakeThumbnailTest, PngAndAMisnamedPictureAreRead)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(dir.filePath("small.png")));
    // The content is PNG under a JPEG name, so the extension alone cannot choose the decoder.
    ASSERT_TRUE(picture.save(dir.filePath("png-inside.jpg"), "PNG"));
    for (const char *name : {"small.png", "png-inside.jpg"}) {
        SCOPED_TRACE(name);
        const MadeThumbnail made = makeThumbnail(request(dir.filePath(name)), notFoundPicture());
        EXPECT_EQ(made.source, ThumbnailSource::Decoded);
        EXPECT_EQ(made.fullSize, QSize(30, 20));
        EXPECT_EQ(made.image.size(), QSize(180, 120)) << "small pictures are enlarged";
        EXPECT_EQ(made.image.pixelColor(90, 60), QColor(Qt::yellow));
    }
}

TEST(ThumbnailDenominator, LargestReductionThatStillCoversTheBox)
{
    const QSize box(180, 160);
    // One side reaching the box is enough, as fitting then only shrinks: 1600 / 8 = 200 covers 180
    // although 1200 / 8 = 150 is below 160. For 1000 x 800 a reduction by 8 gives 125 x 100, which
    // misses both sides, so 4 is taken.
    EXPECT_EQ(thumbnailDenominator({1600, 1200}, box), 8);
    EXPECT_EQ(thumbnailDenominator({1000, 800}, box), 4);
    EXPECT_EQ(thumbnailDenominator({400, 100}, box), 2) << "one direction is enough";
    EXPECT_EQ(thumbnailDenominator({300, 200}, box), 1);
}

} // namespace
