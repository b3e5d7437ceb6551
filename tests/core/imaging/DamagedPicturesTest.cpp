// Damaged and hostile picture files: what is delivered with a warning, what is refused, and that
// refusing is quick (no file can make a decoder allocate or spin without bound).
#include "TestPictures.h"
#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/JpegRegionDecoder.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/PicturePreview.h"
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/JpegSegments.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <zlib.h>

namespace {

// The null pointer and zero size let TurboJPEG allocate the output itself. That buffer has to be
// given back with tjFree, after the QByteArray has taken its copy.
QByteArray progressiveJpeg(const QImage &bgr)
{
    tjhandle handle = tjInitCompress();
    unsigned char *out = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, bgr.constBits(), bgr.width(), int(bgr.bytesPerLine()), bgr.height(), TJPF_BGR, &out, &size,
                TJSAMP_420, 90, TJFLAG_PROGRESSIVE);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

// Throws when the marker is missing, because the callers cut and patch bytes at the returned
// offset and would otherwise damage the wrong place.
JpegSegment firstSegment(const std::vector<JpegSegment> &segments, int marker)
{
    for (const JpegSegment &s : segments) {
        if (s.marker == marker)
            return s;
    }
    throw ZelError(QStringLiteral("no such segment"));
}

// The first scan (its header and entropy-coded data) repeated behind itself count more times: the
// shape of a file that makes a decoder work through thousands of scans.
QByteArray withRepeatedFirstScan(const QByteArray &jpeg, int count)
{
    const JpegSegment sos = firstSegment(jpegSegments(jpeg), jpegmarker::sos);
    // A segment's offset points behind its marker and length field, so offset plus length is the
    // first byte of entropy-coded data.
    qint64 end = sos.offset + sos.length;
    // Finds the next real marker. FF 00 is a stuffed data byte and FF D0 to FF D7 are restart
    // markers, and both belong to the scan: D3 & F8 = D0 goes on, while C4 & F8 = C0 ends it.
    while (end + 1 < jpeg.size()
           && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0 && (uchar(jpeg[end + 1]) & 0xF8) != 0xD0))
        ++end;
    // Steps back over the two marker bytes and the two length bytes, so that each copy is a
    // complete scan with its own header.
    const QByteArray scan = jpeg.mid(sos.offset - 4, end - (sos.offset - 4));
    return jpeg.left(end) + scan.repeated(count) + jpeg.mid(end);
}

// PNG stores its numbers with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
QByteArray be32(quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // The checksum covers type and data but not the length, and the length counts the data alone.
    // With either wrong, a reader could reject the chunk before the size in the header mattered.
    const QByteArray body = type + data;
    return be32(quint32(data.size())) + body
           + be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

// A PNG of a few dozen bytes whose header declares w x h pixels (its image data is a stub).
QByteArray pngDeclaring(quint32 w, quint32 h)
{
    // The explicit lengths are needed because the header bytes contain zeros, at which a plain C
    // string would end. The chunks are well formed, so the declared size is what a decoder has to
    // object to.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", be32(w) + be32(h) + QByteArray("\x08\x02\0\0\0", 5))
           + pngChunk("IDAT", QByteArray(8, '\0')) + pngChunk("IEND", {});
}

} // namespace

TEST(DamagedPictures, TruncatedJpegIsDeliveredWithTheDecodersWarning)
{
    const QByteArray jpeg = encodeJpeg(randomPicture(64, 48, 9), 90);
    EXPECT_TRUE(decodeJpeg(jpeg, "whole.jpg").warning.isEmpty());
    // Two thirds of the bytes end inside the scan data. The JPEG library fills in the missing rows
    // and warns, which is why the image still has its full size.
    const DecodedJpeg cut = decodeJpeg(jpeg.left(jpeg.size() * 2 / 3), "cut.jpg");
    EXPECT_EQ(cut.image.size(), QSize(64, 48)) << "accepted as delivered";
    EXPECT_TRUE(cut.warning.contains(QLatin1String("Premature end"))) << cut.warning.toStdString();

    QTemporaryDir dir;
    PictureCropper crop;
    crop.loadFile(writeTempFile(dir.path(), "cut.jpg", jpeg.left(jpeg.size() / 2)));
    EXPECT_FALSE(crop.decodeWarning().isEmpty()) << "the build and convert see it";
    // The same PictureCropper is used again on purpose, as a fresh one would have no old warning
    // to forget.
    crop.loadFile(writeTempFile(dir.path(), "whole.jpg", jpeg));
    EXPECT_TRUE(crop.decodeWarning().isEmpty()) << "a new load forgets the old warning";
}

TEST(DamagedPictures, DamagedScanDataIsToldWhateverPartOfThePictureIsDecoded)
{
    // A stretch of the entropy-coded data a third of the way in is zeroed (a damaged disk block) or
    // lost (a gap in a copy): the file still ends as a JPEG should, and the decoder runs out of
    // data only near the bottom, below the rows of a crop at the top.
    const QByteArray jpeg = encodeJpeg(randomPicture(160, 160, 5), 90);
    const JpegSegment sos = firstSegment(jpegSegments(jpeg), jpegmarker::sos);
    const qint64 scanStart = sos.offset + sos.length;
    // Data from noise is spread about evenly over the picture, so a third of the way in lies near
    // row 53 of 160. The first two regions below end at rows 48 and 40, above the damage.
    const qint64 damageAt = scanStart + (jpeg.size() - scanStart) / 3;
    const qint64 damage = (jpeg.size() - scanStart) / 10;
    // Zeroing keeps the file's length, while the gap makes it shorter by the same number of bytes.
    const QByteArray zeroed = jpeg.left(damageAt) + QByteArray(damage, '\0') + jpeg.mid(damageAt + damage);
    const QByteArray gap = jpeg.left(damageAt) + jpeg.mid(damageAt + damage);

    for (const QByteArray &damaged : {zeroed, gap}) {
        for (const Rect region : {Rect{0, 0, 160, 48}, Rect{10, 20, 60, 40}, Rect{0, 0, 160, 160}}) {
            SCOPED_TRACE(region.bottom);
            JpegRegionDecoder decoder(damaged, "damaged.jpg");
            // The rows are thrown away, since just the returned warning matters. For the upper
            // regions it can come only from data behind the last row asked for.
            const QString warning = decoder.decode(region, 1, [](const uchar *, qsizetype, int) {});
            EXPECT_FALSE(warning.isEmpty()) << "the damage is told";
        }
    }
    // The counterpart on the intact file: decoding just the top 48 rows must not itself count as
    // damage.
    JpegRegionDecoder whole(jpeg, "whole.jpg");
    EXPECT_TRUE(whole.decode({0, 0, 160, 48}, 1, [](const uchar *, qsizetype, int) {}).isEmpty());
}

TEST(DamagedPictures, FilesThatCannotBeDeliveredAreErrorsNamingTheFileAndTheReason)
{
    const QByteArray jpeg = encodeJpeg(randomPicture(40, 24, 4), 90);
    const JpegSegment sos = firstSegment(jpegSegments(jpeg), jpegmarker::sos);
    QByteArray twelveBit = jpeg;
    // The first byte of the baseline frame header (marker C0) is the sample precision. Changing it
    // from 8 to 12 leaves the rest of the file as it was.
    twelveBit[qsizetype(firstSegment(jpegSegments(jpeg), 0xC0).offset)] = 12;
    const struct {
        const char *what;
        QString name;
        QByteArray bytes;
        // Part of the expected message, searched for as a substring, so the wording around it may
        // change freely.
        const char *reason;
    } cases[] = {
        {"cut right behind the start-of-scan header: not one scan line", "noscan.jpg",
         jpeg.left(qsizetype(sos.offset + sos.length)), "holds no picture data"},
        {"12-bit samples", "twelve.jpg", twelveBit, "12-bit JPEG is not supported"},
        {"a progressive JPEG of 600 scans stops at the decoder's scan limit", "scans.jpg",
         withRepeatedFirstScan(progressiveJpeg(randomPicture(40, 24, 4)), 600), "scans"},
        {"a 60-byte PNG declaring 20000 x 20000 pixels is refused from its header", "huge.png",
         pngDeclaring(20000, 20000), "exceeds the limit of"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = writeTempFile(dir.path(), c.name, c.bytes);
        const std::string message = errorMessageOf([&] { loadPictureFile(file); });
        EXPECT_NE(message.find(file.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(DamagedPictures, PixelLimitIsOneSettingAndZeroLiftsIt)
{
    const QByteArray png = encodePng(randomPicture(11, 10, 2), QImage(), std::nullopt);
    // The picture has 11 * 10 = 110 pixels: a limit of 100 refuses it, and 110 accepts it because
    // the limit is inclusive.
    setMaxPicturePixels(100);
    EXPECT_NE(errorMessageOf([&] { decodePicture(png, PictureFormat::Png, "eleven.png"); }).find("exceeds"),
              std::string::npos);
    setMaxPicturePixels(110);
    EXPECT_EQ(decodePicture(png, PictureFormat::Png, "eleven.png").size(), QSize(11, 10)) << "the limit itself is fine";
    setMaxPicturePixels(0);
    EXPECT_EQ(decodePicture(png, PictureFormat::Png, "eleven.png").size(), QSize(11, 10));
    // 20000 * 20000 pixels at 3 bytes each are 1.2 GB, which a second, separate limit on bytes
    // refuses with another message.
    EXPECT_NE(errorMessageOf([&] {
                  decodePicture(pngDeclaring(20000, 20000), PictureFormat::Png, "huge.png");
              }).find("too large"),
              std::string::npos)
        << "without a pixel limit the byte limit still holds";
    // The limit is shared by the whole process, so the default has to be put back for the tests
    // that run after this one.
    setMaxPicturePixels(defaultMaxPicturePixels);
}

TEST(SpecialFiles, FifoAndEndlessDeviceAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.jpg");
    // Opening a FIFO for reading waits until somebody opens it for writing, and nobody does here:
    // a reader that opens first and checks later would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.jpg");
    // A symbolic link with a picture's name, so the check has to look at what the link leads to
    // and not at the link or its extension.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString &file : {fifo, zero}) {
        SCOPED_TRACE(file.toStdString());
        // Each of these would block on the FIFO or read /dev/zero without end.
        EXPECT_NE(errorMessageOf([&] { readPictureBytes(file); }).find("not a regular file"), std::string::npos);
        EXPECT_NE(errorMessageOf([&] { loadPicturePreview({file, 0, true, {}}); }), "no error");
        PictureCropper crop;
        EXPECT_NE(errorMessageOf([&] { crop.loadFile(file); }), "no error");
        // These two queries do not throw: they answer with a neutral value, 0 bytes to decode and
        // orientation 1, which in Exif means upright.
        EXPECT_EQ(pictureDecodeBytes(file), 0);
        EXPECT_EQ(readExifOrientation(file), 1);
    }
}
