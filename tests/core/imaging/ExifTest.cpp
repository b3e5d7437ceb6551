/*
 * Checks how EXIF metadata is read from JPEG files: the decoded values, the time taken, the
 * rotation angle and what damaged blocks give. The tests build TIFF blocks with TiffBuilder, wrap
 * them with jpegWithExif, and either parse the bytes through exifOfBytes or write a temporary file
 * for readExif, readExifAngle and readExifOrientation. Some cases patch a finished block at fixed
 * byte offsets, so they depend on the layout the builder writes. The last test loads shared sample
 * pictures through PictureCropper and is skipped when their folder is absent.
 */
#include "imaging/metadata/Exif.h"
#include "TestPictures.h"
#include "imaging/loading/PictureCropper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tags 306 and 36867 carry different dates, 2021 and 2020, so a reader that takes the wrong one
// fails the test.
QByteArray cameraBlock(bool motorola, bool withThumbnail)
{
    const TiffBuilder t(motorola);
    // Texts with a NUL inside need their length spelled out. Without the 21, the QByteArray would
    // end after "Lake at dawn" and the cut at the first NUL would go untested.
    return t.build({t.asciiTag(270, QByteArray("Lake at dawn\0old text", 21)), t.asciiTag(271, "Maker Co  "),
                    t.asciiTag(272, "Model 7"), t.shortTag(274, 6), t.asciiTag(306, "2021:03:04 05:06:07"),
                    t.undefinedTag(40091, QByteArray("T\0i\0\0\0", 6))},
                   {t.rationalTag(33434, 1, 250), t.rationalTag(33437, 28, 10), t.shortTag(34850, 0x12),
                    t.shortTag(34855, 400), t.asciiTag(36867, "2020:01:02 03:04:05"), t.rationalTag(37380, 0xFFFF, 3),
                    t.shortTag(37383, 5), t.shortTag(37385, 16), t.rationalTag(37386, 50, 1), t.asciiTag(37521, " 42"),
                    t.longTag(40962, 0x12345), t.longTag(40963, 480)},
                   withThumbnail ? t.jpegThumbnail() : std::vector<TiffEntry>{});
}

} // namespace

TEST(Exif, ReadsTheValuesOfACameraBlockInBothByteOrdersWithOrWithoutAThumbnail)
{
    for (const bool motorola : {false, true}) {
        for (const bool thumbnail : {false, true}) {
            SCOPED_TRACE(testing::Message() << (motorola ? "Motorola order" : "Intel order")
                                            << (thumbnail ? ", thumbnail" : ", no thumbnail"));
            const std::optional<ExifData> exif = exifOfBytes(jpegWithExif(cameraBlock(motorola, thumbnail)));
            ASSERT_TRUE(exif.has_value());
            EXPECT_EQ(exif->orientation, 6);
            EXPECT_EQ(exif->make, QByteArray("Maker Co")) << "trailing blanks go";
            EXPECT_EQ(exif->model, QByteArray("Model 7"));
            EXPECT_EQ(exif->description, QByteArray("Lake at dawn")) << "up to the first NUL";
            EXPECT_EQ(exif->xpTitle, QByteArray("T\0i\0\0\0", 6)) << "as stored";
            EXPECT_EQ(exif->taken, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)))
                << "DateTimeOriginal, not IFD0's DateTime";
        }
    }
}

TEST(Exif, TheTimeTakenReadsEachFieldUpToItsFirstNonDigit)
{
    // Digits that name no real day or time come back as this fixed date, whereas zeros or blanks
    // give an invalid QDateTime.
    const QDateTime impossible(QDate(2300, 1, 1), QTime(0, 0));
    // In "2019:1x:3" the month stops at the x and reads as 1, the day reads as 3, and the absent
    // time becomes midnight.
    const struct {
        const char *text;
        QDateTime taken;
    } cases[] = {
        {"2019:12:31 23:59:58", QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58))},
        {"2019:1x:3", QDateTime(QDate(2019, 1, 3), QTime(0, 0))},
        {"0000:00:00 00:00:00", QDateTime()},
        {"    :  :     :  :  ", QDateTime()},
        {"2019:13:01 00:00:00", impossible},
        {"2019:02:31 00:00:00", impossible},
        {"2019:02:28 24:00:00", impossible},
    };
    const TiffBuilder t(false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray block = t.build({}, {t.asciiTag(36867, c.text)});
        EXPECT_EQ(exifOfBytes(jpegWithExif(block)).value().taken, c.taken);
    }
    // The clock is taken before the read, so the result cannot be earlier; two seconds are allowed
    // for a slow run.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime noDay = exifOfBytes(jpegWithExif(t.build({}, {t.asciiTag(36867, "2019:05:00")}))).value().taken;
    EXPECT_LE(before.secsTo(noDay), 2) << "a date without its day is the time of the read";
    EXPECT_GE(before.secsTo(noDay), 0);
}

TEST(Exif, TheBytesNotTheNameDecideAndHeadersThatGiveNoRotation)
{
    QTemporaryDir dir;
    // Orientation 6 in this block is what makes 90 the expected angle below.
    const QByteArray jpeg = jpegWithExif(cameraBlock(false, true));
    // The byte order mark sits at offset 12 of the JPEG: 2 bytes of start marker, 2 of APP1
    // marker, 2 of length and 6 of EXIF identifier come before it. The replacement works on a
    // copy, so the other rows keep the intact bytes.
    const struct {
        const char *what;
        QString name;
        QByteArray bytes;
        int angle;
    } cases[] = {
        {"upper-case .JPG", "a.JPG", jpeg, 90},
        {"a JPEG named .jfif is the JPEG it is", "a.jfif", jpeg, 90},
        {"a JPEG named .png is the JPEG it is", "a.png", jpeg, 90},
        {"text named .jpg has no block", "text.jpg", QByteArray("hello, this is text"), 0},
        {"APP1 behind an APP0 is found by walking the segments", "late.jpg", jpegWithExif(cameraBlock(false, true), 62),
         90},
        {"APP1 behind 100 KiB of APP0 is found", "far.jpg", jpegWithExif(cameraBlock(false, true), 100000), 90},
        {"a file cut inside its EXIF block", "short.jpg", jpeg.left(255), 0},
        {"a segment cut short", "cut.jpg", jpeg.left(40), 0},
        {"an unknown byte order", "order.jpg", QByteArray(jpeg).replace(12, 2, "XX"), 0},
        {"a missing file", "missing.jpg", QByteArray(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Empty bytes mean that nothing is written, so the path names a file that does not exist.
        const QString path = c.bytes.isEmpty() ? dir.filePath(c.name) : writeTempFile(dir.path(), c.name, c.bytes);
        EXPECT_EQ(readExifAngle(path), c.angle);
        EXPECT_EQ(readExif(path).has_value(), c.angle != 0) << "a block is read where it gives the angle";
    }
}

TEST(Exif, OnlyTheUprightingRotationsGiveAnAngle)
{
    // Indexed by orientation code: only 3, 6 and 8 are pure turns. The mirrored codes 2, 4, 5 and
    // 7 give 0, as do the undefined 0, 9 and 10, although readExifOrientation still returns the
    // code as stored.
    const int angles[] = {0, 0, 0, 180, 0, 0, 90, 0, 270, 0, 0};
    QTemporaryDir dir;
    for (int code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        const TiffBuilder t(true);
        const QString path = writeTempFile(dir.path(), QStringLiteral("o%1.jpg").arg(code),
                                           jpegWithExif(t.build({t.shortTag(274, quint16(code))})));
        EXPECT_EQ(readExifOrientation(path), code);
        EXPECT_EQ(readExifAngle(path), angles[code]);
    }
}

TEST(Exif, HostileOffsetsAndCountsReadAsZero)
{
    const TiffBuilder t(true);
    // IFD0 pointing far outside, an entry count larger than the block, an ASCII value whose offset
    // lies outside the block, a byte string longer than it and an EXIF pointer far outside.
    QByteArray outside = t.build({t.shortTag(274, 3)});
    // Bytes 4 to 7 of the TIFF header hold the offset of IFD0. With the directory out of reach,
    // the orientation falls back to 1, the upright code.
    outside.replace(4, 4, t.longBytes(0x7FFFFFF0));
    EXPECT_EQ(exifOfBytes(jpegWithExif(outside)).value().orientation, 1);

    QByteArray manyEntries = t.build({t.shortTag(274, 3)});
    // IFD0 starts right behind the 8-byte header with its 2-byte entry count. 65535 entries of 12
    // bytes would run far past the block, yet the one real entry must still be read.
    manyEntries.replace(8, 2, t.shortBytes(0xFFFF));
    EXPECT_EQ(exifOfBytes(jpegWithExif(manyEntries)).value().orientation, 3);

    // The entry in braces is written by hand as tag, type, count and value field, because its
    // count must not match any real data.
    QByteArray farValues =
        t.build({t.asciiTag(271, "far away maker"), t.shortTag(274, 8), {40091, 7, 0x7FFFFFFF, t.longBytes(40)}},
                {t.rationalTag(33434, 1, 2), t.asciiTag(36867, "2020:01:02 03:04:05")});
    // Offset 18 is the value field of the first entry, the maker: 8 bytes of header, 2 of count,
    // then 2 of tag, 2 of type and 4 of length. The text is longer than 4 bytes, so this field
    // holds an offset and not the text.
    farValues.replace(8 + 2 + 8, 4, t.longBytes(0xFFFFFF00));
    const ExifData exif = exifOfBytes(jpegWithExif(farValues)).value();
    EXPECT_EQ(exif.orientation, 8);
    EXPECT_TRUE(exif.make.isEmpty());
    EXPECT_TRUE(exif.xpTitle.isEmpty()) << "a count beyond the block leaves the value out, not the bytes up to its end";

    // The copied block holds a good date in its EXIF directory, so the invalid time below comes
    // from the changed pointer alone.
    QByteArray farDirectory = farValues;
    farDirectory.replace(8 + 2 + 3 * 12 + 8, 4, t.longBytes(0x7FFFFFF0)); // IFD0's last entry: the EXIF pointer
    EXPECT_FALSE(exifOfBytes(jpegWithExif(farDirectory)).value().taken.isValid())
        << "an EXIF directory outside the block holds nothing";
}

TEST(Exif, SampleOrientationsComeOutUprightAndUnmirrored)
{
    const QString folder = QStringLiteral(ZEL_SHARED_DIR "/testdata/exif-orientation");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "shared test pictures not found at " << folder.toStdString();
    // Landscape_N and Portrait_N carry orientation N (0 = none). Stored sideways for 5..8.
    const int angles[] = {0, 0, 0, 180, 0, 0, 90, 0, 270};
    for (const char *shape : {"Landscape", "Portrait"}) {
        const bool landscape = shape[0] == 'L';
        for (int n = 0; n <= 8; ++n) {
            const QString path = QStringLiteral("%1/%2_%3.jpg").arg(folder, QLatin1String(shape)).arg(n);
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(readExifAngle(path), angles[n]);
            PictureCropper resize;
            resize.loadFile(path);
            // The size depends on the shape alone: a Landscape sample stored as 1200 x 1800 for
            // codes 5 to 8 must still come out 1800 x 1200.
            EXPECT_EQ(resize.bitmap().size(), landscape ? QSize(1800, 1200) : QSize(1200, 1800));
            // Mirrored orientations have no angle, but their pixels are mirrored back too: every
            // sample then shows the same picture as the one stored upright.
            PictureCropper plain;
            plain.loadFile(QStringLiteral("%1/%2_1.jpg").arg(folder, QLatin1String(shape)));
            // The samples are separate JPEG files, so their pixels may differ slightly; a picture
            // left mirrored or turned would differ by far more.
            EXPECT_LT(meanAbsoluteDifference(resize.bitmap(), plain.bitmap()), 4.0);
        }
    }
}
