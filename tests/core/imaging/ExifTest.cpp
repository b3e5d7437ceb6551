#include "TestPictures.h"
#include "imaging/Exif.h"
#include "imaging/XEResize.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ExifInfo ReadBytes(const QByteArray &bytes, bool *result = nullptr)
{
    ExifInfo info;
    InitExifInfo(info);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = ReadExifFromDevice(buffer, info);
    if (result)
        *result = ok;
    return info;
}

QByteArray CameraBlock(bool motorola, bool withThumbnail)
{
    const TiffBuilder t(motorola);
    return t.Build({t.AsciiTag(271, "Maker Co  "), t.AsciiTag(272, "Model 7"), t.ShortTag(274, 6),
                    t.AsciiTag(306, "2021:03:04 05:06:07")},
                   {t.RationalTag(33434, 1, 250), t.RationalTag(33437, 28, 10), t.ShortTag(34850, 0x12),
                    t.ShortTag(34855, 400), t.AsciiTag(36867, "2020:01:02 03:04:05"), t.RationalTag(37380, 0xFFFF, 3),
                    t.ShortTag(37383, 5), t.ShortTag(37385, 16), t.RationalTag(37386, 50, 1),
                    t.AsciiTag(37521, " 42"), t.LongTag(40962, 0x12345), t.LongTag(40963, 480)},
                   withThumbnail ? t.JpegThumbnail() : std::vector<TiffEntry>{});
}

} // namespace

TEST(Exif, ReadsEveryRecordFieldOfACameraBlockInBothByteOrders)
{
    for (const bool motorola : {false, true}) {
        SCOPED_TRACE(motorola ? "Motorola order" : "Intel order");
        bool ok = false;
        const ExifInfo info = ReadBytes(JpegWithExif(CameraBlock(motorola, true)), &ok);
        EXPECT_TRUE(ok);
        const ExifRec &rec = info.Info;
        const ExifData &d = rec.photodt;
        EXPECT_EQ(info.macflag, motorola);
        EXPECT_EQ(rec.InfoKind, 3);
        EXPECT_EQ(rec.Maker, QByteArray("Maker Co"));
        EXPECT_EQ(rec.Model, QByteArray("Model 7"));
        EXPECT_EQ(rec.Orientation, 6);
        EXPECT_EQ(info.ofs_orient, 8 + 2 + 2 * 12 + 8);
        EXPECT_EQ(info.Updated.year, 2021);
        EXPECT_EQ(info.Updated.second, 7);
        EXPECT_EQ(info.Date.year, 2020);
        EXPECT_EQ(info.Date.month, 1);
        EXPECT_EQ(info.Date.hour, 3);
        EXPECT_EQ(d.ExpBunshi, 1);
        EXPECT_EQ(d.ExpBunbo, 250);
        EXPECT_EQ(d.FBunshi, 28);
        EXPECT_EQ(d.FBunbo, 10);
        EXPECT_EQ(d.ExpPrgm, 2) << "only the low four bits count";
        EXPECT_EQ(d.ISO, 400);
        EXPECT_EQ(d.BIASBunshi, -1);
        EXPECT_EQ(d.Metering, 5);
        EXPECT_EQ(d.FLASH, 16);
        EXPECT_EQ(d.FocalBunshi, 50);
        EXPECT_EQ(rec.SubSeqTime, 42);
        EXPECT_EQ(rec.Width, 0x2345) << "low 16 bits";
        EXPECT_EQ(rec.Height, 480);
        EXPECT_EQ(info.ThumbJPEG, 6);
        EXPECT_EQ(rec.thumbsize, 100);
        EXPECT_EQ(rec.thumbofs_r, 12 + 200);
        EXPECT_EQ(info.startofs, 12);
        EXPECT_EQ(rec.bodyofs, info.startofs + info.size - 8);
        for (const TSetData bit : {sdtExif, sdtMaker, sdtModel, sdtDate, sdtUpdated, sdtExpose, sdtFNumber, sdtISO,
                                   sdtExpPrgm, sdtFlash, sdtExpBIAS, sdtFocal, sdtMetering})
            EXPECT_TRUE(d.Valid.test(bit)) << bit;
        EXPECT_FALSE(d.Valid.test(sdtMakerNote));
        EXPECT_FALSE(d.Valid.test(sdtWhite));
        EXPECT_NE(info.ExFileTime, 0);
    }
}

TEST(Exif, OrientationCountsWithOrWithoutAThumbnail)
{
    QTemporaryDir dir;
    const QString with = WriteTempFile(dir.path(), "with-thumbnail.jpg", JpegWithExif(CameraBlock(false, true)));
    const QString without = WriteTempFile(dir.path(), "no-thumbnail.jpg", JpegWithExif(CameraBlock(false, false)));
    EXPECT_EQ(GetExifAngle(with), 90);
    // ReadExif reports a usable block only with a JPEG thumbnail, but the orientation is the
    // picture's either way: many files carry none.
    ExifInfo info;
    InitExifInfo(info);
    EXPECT_FALSE(ReadExif(without, info));
    EXPECT_EQ(info.Info.InfoKind, 2);
    EXPECT_EQ(GetExifAngle(without), 90);
}

TEST(Exif, FileNamesAndHeadersThatGiveNoRotation)
{
    QTemporaryDir dir;
    const QByteArray jpeg = JpegWithExif(CameraBlock(false, true));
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
        {"APP1 behind a large APP0 (at byte 64 or later) is not found", "late.jpg",
         JpegWithExif(CameraBlock(false, true), 62), 0},
        {"APP1 just before byte 64 is found", "early.jpg", JpegWithExif(CameraBlock(false, true), 60), 90},
        {"a file shorter than 256 bytes", "short.jpg", jpeg.left(255), 0},
        {"a segment cut short", "cut.jpg", jpeg.left(40), 0},
        {"an unknown byte order", "order.jpg", QByteArray(jpeg).replace(12, 2, "XX"), 0},
        {"a missing file", "missing.jpg", QByteArray(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.bytes.isEmpty() ? dir.filePath(c.name) : WriteTempFile(dir.path(), c.name, c.bytes);
        EXPECT_EQ(GetExifAngle(path), c.angle);
    }
}

TEST(Exif, OnlyTheUprightingRotationsGiveAnAngle)
{
    const int angles[] = {0, 0, 0, 180, 0, 0, 90, 0, 270, 0, 0};
    QTemporaryDir dir;
    for (int code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        const TiffBuilder t(true);
        const QString path = WriteTempFile(dir.path(), QStringLiteral("o%1.jpg").arg(code),
                                           JpegWithExif(t.Build({t.ShortTag(274, quint16(code))})));
        EXPECT_EQ(GetExifOrientation(path), code);
        EXPECT_EQ(GetExifAngle(path), angles[code]);
    }
}

TEST(Exif, CanonCameraSettingsGiveTheIsoWhenTheTagIsMissing)
{
    const struct {
        const char *what;
        quint16 code;
        int iso;
    } cases[] = {{"code 17 is ISO 100", 17, 100}, {"code 0x4064 is 0x4064 - 16384", 0x4064, 100},
                 {"code 15 is the automatic setting", 15, 2}, {"unknown codes leave it unset", 20, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TiffBuilder t(false);
        QByteArray settings(2 * 20, '\0');
        settings[32] = char(c.code & 0xFF);
        settings[33] = char(c.code >> 8);
        // Maker note: one entry, tag 1, 20 shorts stored in the data area.
        QByteArray note = t.Short(1) + t.Short(1) + t.Short(3) + t.Long(20) + t.Long(0) + t.Long(0);
        QByteArray tiff = t.Build({t.AsciiTag(271, "Canon")}, {t.UndefinedTag(37500, note)}, t.JpegThumbnail());
        // Point the entry's value at the settings appended behind the block.
        const int noteAt = int(tiff.indexOf(note));
        tiff.replace(noteAt + 2 + 8, 4, t.Long(quint32(tiff.size())));
        tiff += settings;
        const ExifInfo info = ReadBytes(JpegWithExif(tiff));
        EXPECT_EQ(info.Info.photodt.ISO, c.iso);
        EXPECT_EQ(info.Info.photodt.Valid.test(sdtISO), c.iso != 0);
    }
}

TEST(Exif, UserCommentKeepsLinesApartWithByte0x17)
{
    const TiffBuilder t(false);
    const QByteArray comment = QByteArray("ASCII\0\0\0", 8) + "first\r\nsecond\nthird";
    const ExifInfo info = ReadBytes(JpegWithExif(t.Build({}, {t.UndefinedTag(37510, comment)}, t.JpegThumbnail())));
    EXPECT_EQ(info.Info.photodt.ComCode, 'A');
    EXPECT_EQ(info.Info.photodt.Comment, QByteArray("first\x17secondthird"));
}

TEST(Exif, DatesAndTheirConversions)
{
    EXPECT_EQ(ParseExifDate("2019:12:31 23:59:58").day, 31);
    const ExifDate partial = ParseExifDate("2019:1x:3");
    EXPECT_EQ(partial.month, 1) << "a field stops at its first non-digit";
    EXPECT_EQ(partial.day, 3);
    EXPECT_EQ(partial.hour, 0) << "a field beyond the text is 0";

    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime zero = ExifDateToDateTime(ParseExifDate("0000:00:00 00:00:00"));
    EXPECT_LE(before.secsTo(zero), 2) << "all-zero dates are the current time";
    EXPECT_GE(before.secsTo(zero), 0);
    EXPECT_EQ(ExifDateToDateTime(ParseExifDate("2019:13:01 00:00:00")), QDateTime(QDate(2300, 1, 1), QTime(0, 0)));
    EXPECT_EQ(ExifDateToDateTime(ParseExifDate("2019:02:31 00:00:00")), QDateTime(QDate(2300, 1, 1), QTime(0, 0)));

    ExifDate d = ParseExifDate("2001:02:03 04:05:06");
    d.quarter_msec = 250;
    EXPECT_EQ(ExifDateToDateTime(d).time().msec(), 999);
    d.quarter_msec = 25;
    EXPECT_EQ(ExifDateToDateTime(d).time().msec(), 100);
    EXPECT_EQ(ExifDateToFileDate(d), qint32(21u << 25 | 2u << 21 | 3u << 16 | 4u << 11 | 5u << 5 | 3u));
}

TEST(Exif, HostileOffsetsAndCountsReadAsZero)
{
    const TiffBuilder t(true);
    // IFD0 pointing far outside, an entry count larger than the block, and an EXIF pointer, ASCII
    // and rational values whose offsets lie outside the loaded bytes.
    QByteArray outside = t.Build({t.ShortTag(274, 3)});
    outside.replace(4, 4, t.Long(0x7FFFFFF0));
    EXPECT_EQ(ReadBytes(JpegWithExif(outside)).Info.Orientation, 1);

    QByteArray manyEntries = t.Build({t.ShortTag(274, 3)});
    manyEntries.replace(8, 2, t.Short(0xFFFF));
    EXPECT_EQ(ReadBytes(JpegWithExif(manyEntries)).Info.Orientation, 3);

    QByteArray farValues = t.Build({t.AsciiTag(271, "far away maker"), t.ShortTag(274, 8)},
                                   {t.RationalTag(33434, 1, 2), {37510, 7, 0x7FFFFFFF, t.Long(40)}});
    farValues.replace(8 + 2 + 8, 4, t.Long(0xFFFFFF00));
    const ExifInfo info = ReadBytes(JpegWithExif(farValues));
    EXPECT_EQ(info.Info.Orientation, 8);
    EXPECT_TRUE(info.Info.Maker.isEmpty());
    EXPECT_LE(info.Info.photodt.Comment.size(), info.loaded) << "a huge count is cut at the loaded bytes";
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
            EXPECT_EQ(GetExifAngle(path), angles[n]);
            TXEResize resize;
            resize.LoadFile(path);
            QSize upright = resize.GetBmp().size();
            // Mirrored orientations (2, 4, 5, 7) have no angle, so 5 and 7 stay on their side.
            const bool sideways = n == 5 || n == 7;
            if (sideways)
                upright.transpose();
            EXPECT_EQ(upright, landscape ? QSize(1800, 1200) : QSize(1200, 1800));
        }
    }
}
