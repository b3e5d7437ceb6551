#include "imaging/metadata/Exif.h"
#include "TestPictures.h"
#include "imaging/loading/PictureCropper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ExifInfo readBytes(const QByteArray &bytes, bool *result = nullptr)
{
    ExifInfo info;
    initExifInfo(info);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = readExifFromDevice(buffer, info);
    if (result)
        *result = ok;
    return info;
}

QByteArray cameraBlock(bool motorola, bool withThumbnail)
{
    const TiffBuilder t(motorola);
    return t.build({t.asciiTag(271, "Maker Co  "), t.asciiTag(272, "Model 7"), t.shortTag(274, 6),
                    t.asciiTag(306, "2021:03:04 05:06:07")},
                   {t.rationalTag(33434, 1, 250), t.rationalTag(33437, 28, 10), t.shortTag(34850, 0x12),
                    t.shortTag(34855, 400), t.asciiTag(36867, "2020:01:02 03:04:05"), t.rationalTag(37380, 0xFFFF, 3),
                    t.shortTag(37383, 5), t.shortTag(37385, 16), t.rationalTag(37386, 50, 1), t.asciiTag(37521, " 42"),
                    t.longTag(40962, 0x12345), t.longTag(40963, 480)},
                   withThumbnail ? t.jpegThumbnail() : std::vector<TiffEntry>{});
}

} // namespace

TEST(Exif, ReadsEveryRecordFieldOfACameraBlockInBothByteOrders)
{
    for (const bool motorola : {false, true}) {
        SCOPED_TRACE(motorola ? "Motorola order" : "Intel order");
        bool ok = false;
        const ExifInfo info = readBytes(jpegWithExif(cameraBlock(motorola, true)), &ok);
        EXPECT_TRUE(ok);
        const ExifRec &rec = info.record;
        const ExifData &d = rec.photo;
        EXPECT_EQ(info.motorolaOrder, motorola);
        EXPECT_EQ(rec.infoKind, 3);
        EXPECT_EQ(rec.maker, QByteArray("Maker Co"));
        EXPECT_EQ(rec.model, QByteArray("Model 7"));
        EXPECT_EQ(rec.orientation, 6);
        EXPECT_EQ(info.orientationOffset, 8 + 2 + 2 * 12 + 8);
        EXPECT_EQ(info.updated.year, 2021);
        EXPECT_EQ(info.updated.second, 7);
        EXPECT_EQ(info.date.year, 2020);
        EXPECT_EQ(info.date.month, 1);
        EXPECT_EQ(info.date.hour, 3);
        EXPECT_EQ(d.exposureTime.numerator, 1);
        EXPECT_EQ(d.exposureTime.denominator, 250);
        EXPECT_EQ(d.fNumber.numerator, 28);
        EXPECT_EQ(d.fNumber.denominator, 10);
        EXPECT_EQ(d.exposureProgram, 2) << "only the low four bits count";
        EXPECT_EQ(d.iso, 400);
        EXPECT_EQ(d.exposureBias.numerator, -1);
        EXPECT_EQ(d.metering, 5);
        EXPECT_EQ(d.flash, 16);
        EXPECT_EQ(d.focalLength.numerator, 50);
        EXPECT_EQ(rec.subSecTime, 42);
        EXPECT_EQ(rec.width, 0x2345) << "low 16 bits";
        EXPECT_EQ(rec.height, 480);
        EXPECT_EQ(info.thumbnailIsJpeg, 6);
        EXPECT_EQ(rec.thumbnailSize, 100);
        EXPECT_EQ(rec.thumbnailOffsetInFile, 12 + 200);
        EXPECT_EQ(info.startOffset, 12);
        EXPECT_EQ(rec.bodyOffset, info.startOffset + info.size - 8);
        for (const ExifGroup bit :
             {ExifGroup::Exif, ExifGroup::Maker, ExifGroup::Model, ExifGroup::Date, ExifGroup::Updated,
              ExifGroup::Exposure, ExifGroup::FNumber, ExifGroup::Iso, ExifGroup::ExposureProgram, ExifGroup::Flash,
              ExifGroup::ExposureBias, ExifGroup::FocalLength, ExifGroup::Metering})
            EXPECT_TRUE(d.valid.test(bit)) << int(bit);
        EXPECT_FALSE(d.valid.test(ExifGroup::MakerNote));
        EXPECT_FALSE(d.valid.test(ExifGroup::WhiteBalance));
        EXPECT_NE(info.fileTime, 0);
    }
}

TEST(Exif, OrientationCountsWithOrWithoutAThumbnail)
{
    QTemporaryDir dir;
    const QString with = writeTempFile(dir.path(), "with-thumbnail.jpg", jpegWithExif(cameraBlock(false, true)));
    const QString without = writeTempFile(dir.path(), "no-thumbnail.jpg", jpegWithExif(cameraBlock(false, false)));
    EXPECT_EQ(readExifAngle(with), 90);
    // readExif reports a usable block only with a JPEG thumbnail, but the orientation is the
    // picture's either way: many files carry none.
    ExifInfo info;
    initExifInfo(info);
    EXPECT_FALSE(readExif(without, info));
    EXPECT_EQ(info.record.infoKind, 2);
    EXPECT_EQ(readExifAngle(without), 90);
}

TEST(Exif, FileNamesAndHeadersThatGiveNoRotation)
{
    QTemporaryDir dir;
    const QByteArray jpeg = jpegWithExif(cameraBlock(false, true));
    const struct {
        const char *what;
        QString name;
        QByteArray bytes;
        int angle;
    } cases[] = {
        {"upper-case .JPG is a JPEG name", "a.JPG", jpeg, 90},
        {".jpe is a JPEG name", "a.jpe", jpeg, 90},
        {".jfif is not looked at", "a.jfif", jpeg, 0},
        {"a PNG name is not looked at", "a.png", jpeg, 0},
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
        const QString path = c.bytes.isEmpty() ? dir.filePath(c.name) : writeTempFile(dir.path(), c.name, c.bytes);
        EXPECT_EQ(readExifAngle(path), c.angle);
    }
}

TEST(Exif, OnlyTheUprightingRotationsGiveAnAngle)
{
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

TEST(Exif, CanonCameraSettingsGiveTheIsoWhenTheTagIsMissing)
{
    const struct {
        const char *what;
        quint16 code;
        int iso;
    } cases[] = {{"code 17 is ISO 100", 17, 100},
                 {"code 0x4064 is 0x4064 - 16384", 0x4064, 100},
                 {"code 15 is the automatic setting", 15, 2},
                 {"unknown codes leave it unset", 20, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TiffBuilder t(false);
        QByteArray settings(2 * 20, '\0');
        settings[32] = char(c.code & 0xFF);
        settings[33] = char(c.code >> 8);
        // Maker note: one entry, tag 1, 20 shorts stored in the data area.
        QByteArray note =
            t.shortBytes(1) + t.shortBytes(1) + t.shortBytes(3) + t.longBytes(20) + t.longBytes(0) + t.longBytes(0);
        QByteArray tiff = t.build({t.asciiTag(271, "Canon")}, {t.undefinedTag(37500, note)}, t.jpegThumbnail());
        // Point the entry's value at the settings appended behind the block.
        const int noteAt = int(tiff.indexOf(note));
        tiff.replace(noteAt + 2 + 8, 4, t.longBytes(quint32(tiff.size())));
        tiff += settings;
        const ExifInfo info = readBytes(jpegWithExif(tiff));
        EXPECT_EQ(info.record.photo.iso, c.iso);
        EXPECT_EQ(info.record.photo.valid.test(ExifGroup::Iso), c.iso != 0);
    }
}

TEST(Exif, UserCommentKeepsLinesApartWithByte0x17)
{
    const TiffBuilder t(false);
    const QByteArray comment = QByteArray("ASCII\0\0\0", 8) + "first\r\nsecond\nthird";
    const ExifInfo info = readBytes(jpegWithExif(t.build({}, {t.undefinedTag(37510, comment)}, t.jpegThumbnail())));
    EXPECT_EQ(info.record.photo.commentCode, 'A');
    EXPECT_EQ(info.record.photo.comment, QByteArray("first\x17secondthird"));
}

TEST(Exif, DatesAndTheirConversions)
{
    EXPECT_EQ(parseExifDate("2019:12:31 23:59:58").day, 31);
    const ExifDate partial = parseExifDate("2019:1x:3");
    EXPECT_EQ(partial.month, 1) << "a field stops at its first non-digit";
    EXPECT_EQ(partial.day, 3);
    EXPECT_EQ(partial.hour, 0) << "a field beyond the text is 0";

    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime zero = exifDateToDateTime(parseExifDate("0000:00:00 00:00:00"));
    EXPECT_LE(before.secsTo(zero), 2) << "all-zero dates are the current time";
    EXPECT_GE(before.secsTo(zero), 0);
    EXPECT_EQ(exifDateToDateTime(parseExifDate("2019:13:01 00:00:00")), QDateTime(QDate(2300, 1, 1), QTime(0, 0)));
    EXPECT_EQ(exifDateToDateTime(parseExifDate("2019:02:31 00:00:00")), QDateTime(QDate(2300, 1, 1), QTime(0, 0)));

    ExifDate d = parseExifDate("2001:02:03 04:05:06");
    d.quarterMsec = 250;
    EXPECT_EQ(exifDateToDateTime(d).time().msec(), 999);
    d.quarterMsec = 25;
    EXPECT_EQ(exifDateToDateTime(d).time().msec(), 100);
    EXPECT_EQ(exifDateToFileDate(d), qint32(21u << 25 | 2u << 21 | 3u << 16 | 4u << 11 | 5u << 5 | 3u));
}

TEST(Exif, HostileOffsetsAndCountsReadAsZero)
{
    const TiffBuilder t(true);
    // IFD0 pointing far outside, an entry count larger than the block, and an EXIF pointer, ASCII
    // and rational values whose offsets lie outside the loaded bytes.
    QByteArray outside = t.build({t.shortTag(274, 3)});
    outside.replace(4, 4, t.longBytes(0x7FFFFFF0));
    EXPECT_EQ(readBytes(jpegWithExif(outside)).record.orientation, 1);

    QByteArray manyEntries = t.build({t.shortTag(274, 3)});
    manyEntries.replace(8, 2, t.shortBytes(0xFFFF));
    EXPECT_EQ(readBytes(jpegWithExif(manyEntries)).record.orientation, 3);

    QByteArray farValues = t.build({t.asciiTag(271, "far away maker"), t.shortTag(274, 8)},
                                   {t.rationalTag(33434, 1, 2), {37510, 7, 0x7FFFFFFF, t.longBytes(40)}});
    farValues.replace(8 + 2 + 8, 4, t.longBytes(0xFFFFFF00));
    const ExifInfo info = readBytes(jpegWithExif(farValues));
    EXPECT_EQ(info.record.orientation, 8);
    EXPECT_TRUE(info.record.maker.isEmpty());
    EXPECT_LE(info.record.photo.comment.size(), info.loaded) << "a huge count is cut at the loaded bytes";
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
            EXPECT_EQ(resize.bitmap().size(), landscape ? QSize(1800, 1200) : QSize(1200, 1800));
            // Mirrored orientations have no angle, but their pixels are mirrored back too: every
            // sample then shows the same picture as the one stored upright.
            PictureCropper plain;
            plain.loadFile(QStringLiteral("%1/%2_1.jpg").arg(folder, QLatin1String(shape)));
            EXPECT_LT(meanAbsoluteDifference(resize.bitmap(), plain.bitmap()), 4.0);
        }
    }
}
