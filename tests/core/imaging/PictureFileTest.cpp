/*
 * Checks reading and writing of picture files: JPEG at full and reduced scale, PNG with its kinds
 * of transparency, GIF, BMP and built-in resources. The tests write small files into a temporary
 * directory, or patch encoded bytes by hand, and load them again through the public readers. They
 * pin that the format is told by content, that transparent parts come out white, and that errors
 * name the file and the reason. A truncated JPEG is no error: its readable rows are kept, and the
 * rest must not depend on earlier pictures.
 */
#include "imaging/codecs/PictureFile.h"
#include "TestPictures.h"
#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/loading/PicturePreview.h"
#include "imaging/loading/ScaledLoad.h"
#include "imaging/pixels/ColorOps.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The largest difference of any byte: JPEG is lossy, so round trips are compared with a tolerance.
int maxDifference(const QImage &a, const QImage &b)
{
    // Reads three bytes per pixel from both pictures, so they must be 24-bit and of equal size,
    // which the caller asserts first. The padding at the end of a row is not compared.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < a.width() * 3; ++i)
            worst = std::max(worst, std::abs(a.constScanLine(y)[i] - b.constScanLine(y)[i]));
    return worst;
}

// A 2 x 1 GIF: a red pixel and a transparent one.
QByteArray twoPixelGif()
{
    // With a minimum code size of 2 the codes start 3 bits wide, packed from the low bits up: the
    // bytes 44 0a read as 4 (clear), 0, 1 and 5 (end). Pixel 1 is green in the table, so green in
    // a result would mean that the transparent index was ignored.
    return QByteArray::fromHex("47494638396102000100800000" // header, screen 2x1, 2-colour table
                               "ff000000ff00"               // red, green
                               "21f9040100000100"           // graphic control: transparent index 1
                               "2c00000000020001000002"     // image descriptor, LZW minimum code size 2
                               "02440a003b");               // codes clear, 0, 1, end; trailer
}

} // namespace

TEST(PictureFile, JpegRoundTripAtFullAndReducedScale)
{
    QTemporaryDir dir;
    // Enlarging 8 x 8 pixels smoothly gives soft gradients, which JPEG keeps well; noise at full
    // size would exceed the tolerance. The odd size also leaves incomplete blocks at the right and
    // bottom edges.
    const QImage smooth = randomPicture(8, 8, 1).scaled(203, 101, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString path = dir.filePath("photo.jpg");
    ASSERT_TRUE(saveBitmapAsJpeg(path, smooth, 95));
    const QImage back = loadPictureFile(path);
    ASSERT_EQ(back.format(), QImage::Format_BGR888);
    ASSERT_EQ(back.size(), smooth.size());
    EXPECT_LE(maxDifference(back, smooth), 24);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF C2 starts a progressive frame and FF C0 a baseline one. Inside coded picture data an FF
    // is followed by 00 or a restart marker, so the search does not hit there by chance.
    EXPECT_EQ(bytes.indexOf("\xFF\xC2"), -1) << "baseline, not progressive";
    EXPECT_GE(bytes.indexOf("\xFF\xC0"), 0);
    // An empty picture is refused before a file is created.
    EXPECT_FALSE(saveBitmapAsJpeg(dir.filePath("none.jpg"), QImage(), 90));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.jpg")));
}

TEST(PictureFile, LoadJpegScaledPicksTheDivisorAndReportsTheFullSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.jpg");
    ASSERT_TRUE(saveBitmapAsJpeg(path, solidPicture(4000, 3000, 10, 20, 30), 80));
    // Going by the widths, 8 x 600 = 4800 reaches 4000 but 4 x 600 = 2400 does not, so 600 gets
    // 1/4. Asking for 1000 reaches 4000 exactly at 4 x 1000 and moves on to 1/2, although 1/4
    // would already give 1000 pixels. In the last row 500 columns cover the 400 asked for, and the
    // height no longer matters.
    const struct {
        const char *what;
        int askW, askH;
        QSize decoded;
    } cases[] = {
        {"a small box keeps the 1/8 decode", 160, 120, QSize(500, 375)},
        {"1000x800: F = 4000, 4 x 1000 >= 4000 gives 1/2", 1000, 800, QSize(2000, 1500)},
        {"600x500 gives 1/4", 600, 500, QSize(1000, 750)},
        {"2500x2000 gives full scale", 2500, 2000, QSize(4000, 3000)},
        {"wide enough in one direction keeps 1/8", 400, 5000, QSize(500, 375)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both numbers go in as the wanted box and come back as the full size of the picture, so
        // each row needs its own copies.
        int w = c.askW;
        int h = c.askH;
        const QImage image = loadJpegScaled(path, w, h);
        EXPECT_EQ(image.size(), c.decoded);
        EXPECT_EQ(QSize(w, h), QSize(4000, 3000));
    }
}

TEST(PictureFile, DamagedAndForeignFilesGiveErrorsNamingFileAndReason)
{
    QTemporaryDir dir;
    const QByteArray jpeg = encodeJpeg(randomPicture(64, 64, 2), 90);
    // The half PNG and the huge JPEG have no bytes here because they are made from encoded
    // pictures below; the loop fills them in by name.
    const struct {
        const char *what;
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"text named .jpg", "text.jpg", QByteArray("hello, this is text"), "not a picture format"},
        {"an empty file", "empty.png", QByteArray(), "not a picture format"},
        {"a PNG cut in half", "half.png", QByteArray(), "PNG decoder"},
        {"a JPEG claiming 60000 x 60000 pixels", "huge.jpg", QByteArray(), "exceeds the limit"},
        {"a broken GIF", "broken.gif", QByteArray("GIF89a\x01"), "GIF decoder"},
        {"a missing file", "missing.jpg", QByteArray(), "cannot open"},
    };
    QByteArray png;
    {
        // The block closes the file before the directory is used further.
        const QString p = dir.filePath("whole.png");
        ASSERT_TRUE(saveBitmapAsPng(p, randomPicture(40, 30, 3), blackRgb, false));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    QByteArray huge = jpeg;
    // Behind the frame marker come two length bytes and one for the precision, so height and width
    // start at offset 5 with two bytes each. EA60 is 60000. The file stays tiny while its header
    // claims 3.6 billion pixels, so the size has to be refused from the header, before memory is
    // taken for it.
    const int sof = int(huge.indexOf("\xFF\xC0"));
    huge.replace(sof + 5, 4, QByteArray::fromHex("ea60ea60"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.bytes;
        if (QByteArray(c.name) == "half.png")
            bytes = png.left(png.size() / 2);
        if (QByteArray(c.name) == "huge.jpg")
            bytes = huge;
        // The missing file only gets a path and is never written.
        const QString path =
            QByteArray(c.name) == "missing.jpg" ? dir.filePath(c.name) : writeTempFile(dir.path(), c.name, bytes);
        const std::string message = errorMessageOf([&] { loadPictureFile(path); });
        // The path and the reason are searched for separately, so the wording around them may
        // change.
        EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    EXPECT_TRUE(loadPictureFile(QString()).isNull()) << "no name, no picture";
}

TEST(PictureFile, TheFormatComesFromTheBytesNotTheName)
{
    // RIFF and ftyp only name a container; the four bytes at offset 8 decide, WEBP against WAVE
    // and heic against isom. Heads with NULs inside are given with their length, while a plain
    // literal ends at its first NUL: the BMP head is just "BM6". The ftyp literals are split
    // because the f would otherwise join the hex escape \x18.
    const struct {
        const char *what;
        QByteArray head;
        PictureFormat format;
    } signatures[] = {
        {"JPEG", QByteArray::fromHex("ffd8ffe000104a464946"), PictureFormat::Jpeg},
        {"PNG", QByteArray::fromHex("89504e470d0a1a0a0000000d"), PictureFormat::Png},
        {"GIF", "GIF89a\x02\x00", PictureFormat::Gif},
        {"BMP", "BM6\x00\x00\x00", PictureFormat::Bmp},
        {"WebP", QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 ", 16), PictureFormat::Webp},
        {"HEIF",
         QByteArray("\x00\x00\x00\x18"
                    "ftypheic\x00\x00\x00\x00",
                    16),
         PictureFormat::Heif},
        {"a RIFF file that is no WebP", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16), PictureFormat::Unknown},
        {"an MP4 video",
         QByteArray("\x00\x00\x00\x18"
                    "ftypisom\x00\x00\x00\x00",
                    16),
         PictureFormat::Unknown},
        {"text", "hello, this is text", PictureFormat::Unknown},
        {"nothing", QByteArray(), PictureFormat::Unknown},
    };
    for (const auto &s : signatures)
        EXPECT_EQ(pictureFormatOfBytes(s.head), s.format) << s.what;

    // Pictures whose names say another format are read as what they are, by every reader.
    QTemporaryDir dir;
    const QImage picture = randomPicture(40, 30, 3);
    const QString pngAsJpg = dir.filePath("png.jpg");
    ASSERT_TRUE(saveBitmapAsPng(pngAsJpg, picture, blackRgb, false));
    const QString jpegAsTif = writeTempFile(dir.path(), "jpeg.tif", encodeJpeg(picture, 90));
    // One reader that went by the extension would look for a JPEG in the PNG, or the other way
    // round, and fail here.
    for (const QString &path : {pngAsJpg, jpegAsTif}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(readPictureSize(path), QSize(40, 30));
        EXPECT_EQ(loadPictureFile(path).size(), QSize(40, 30));
    }
    EXPECT_EQ(loadPicturePreview({pngAsJpg, 0, true, {}}).fullSize, QSize(40, 30)) << "the crop dialog's load";
    EXPECT_EQ(pictureFormatOfFile(pngAsJpg), PictureFormat::Png);
    EXPECT_TRUE(isJpegFile(jpegAsTif));
    EXPECT_FALSE(isJpegFile(pngAsJpg));
    // A file that cannot be opened is simply no JPEG; this must not throw.
    EXPECT_FALSE(isJpegFile(dir.filePath("missing.jpg")));
}

TEST(PictureFile, AJpegsFrameHeaderIsFoundBehindLongMetadata)
{
    // Long XMP histories and large ICC profiles put the frame header far into the file.
    QTemporaryDir dir;
    const QByteArray jpeg = encodeJpeg(randomPicture(64, 48, 2), 90);
    QByteArray segments;
    // The length EA62 is 60002, as it counts its own two bytes along with the 60000 of content.
    for (int i = 0; i < 12; ++i) // 12 APP15 segments of 60000 bytes: 720 KB of metadata
        segments += QByteArray("\xFF\xEF\xEA\x62", 4) + QByteArray(60000, 'x');
    // The first two bytes are the start marker, which has to stay in front of the inserted
    // segments.
    const QString path = writeTempFile(dir.path(), "long.jpg", jpeg.left(2) + segments + jpeg.mid(2));
    EXPECT_EQ(readPictureSize(path), QSize(64, 48));
    EXPECT_EQ(loadPictureFile(path).size(), QSize(64, 48));
    // The estimate has a value only if the picture's size was found, so a reader that looks at
    // just the start of the file would give none.
    EXPECT_TRUE(scaledCropPeakBytes(path, 0, Rect(), {32, 24}, CropDecode::Exact).has_value())
        << "the build's memory estimate reads the header too";
}

TEST(PictureFile, ATruncatedJpegIsAcceptedAsDelivered)
{
    QTemporaryDir dir;
    // A baseline JPEG stores its rows from top to bottom, so half of the bytes hold roughly the
    // upper half. Comparing only the first 64 of 256 rows keeps well clear of the cut.
    const QByteArray jpeg = encodeJpeg(randomPicture(64, 256, 5), 90);
    const QImage whole = loadPictureFile(writeTempFile(dir.path(), "whole.jpg", jpeg));
    const QImage cut = loadPictureFile(writeTempFile(dir.path(), "truncated.jpg", jpeg.left(jpeg.size() / 2)));
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(cut.copy(0, 0, 64, 64), whole.copy(0, 0, 64, 64)) << "the rows before the cut are decoded";
}

TEST(PictureFile, ATruncatedLargeJpegDoesNotShowThePictureBeforeIt)
{
    // Large pictures reuse the memory of earlier ones: every row must be written, also past the cut.
    const QByteArray jpeg = encodeJpeg(randomPicture(2048, 1400, 7), 90);
    const QByteArray truncated = jpeg.left(jpeg.size() / 3);
    QImage afterBlack;
    QImage afterWhite;
    // The same truncated file is decoded twice, once after a black picture and once after a white
    // one. A row left unwritten could then show black in one result and white in the other.
    for (const auto &[before, cut] : {std::pair{Qt::black, &afterBlack}, std::pair{Qt::white, &afterWhite}}) {
        {
            // The inner block ends before the next decode, so this picture's memory is free to be
            // used again by then.
            QImage earlier = decodeJpeg(jpeg, QStringLiteral("whole.jpg")).image;
            earlier.fill(before);
        }
        *cut = decodeJpeg(truncated, QStringLiteral("truncated.jpg")).image;
    }
    EXPECT_EQ(afterBlack, afterWhite);
}

TEST(PictureFile, TransparencyComesOutWhite)
{
    QTemporaryDir dir;
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    // Blue with alpha 0 tells real blending from dropping the alpha channel, which would leave the
    // pixel blue. The third pixel is black at 128 of 255, so white shows through with 255 - 128 =
    // 127.
    argb.setPixel(1, 0, qRgba(0, 0, 255, 0));
    argb.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const QString png = dir.filePath("alpha.png");
    ASSERT_TRUE(argb.save(png));
    const QImage fromPng = loadPictureFile(png);
    EXPECT_EQ(fromPng.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(fromPng.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(fromPng.pixel(2, 0), qRgb(127, 127, 127));

    const QImage fromGif = loadPictureFile(writeTempFile(dir.path(), "two.gif", twoPixelGif()));
    ASSERT_EQ(fromGif.size(), QSize(2, 1));
    EXPECT_EQ(fromGif.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(fromGif.pixel(1, 0), qRgb(255, 255, 255));

    const QImage bmpSource = randomPicture(5, 3, 6);
    const QString bmp = dir.filePath("p.bmp");
    ASSERT_TRUE(bmpSource.save(bmp));
    EXPECT_EQ(loadPictureFile(bmp), bmpSource);
}

TEST(PictureFile, PngWithTransparentColorOrAlphaMask)
{
    QTemporaryDir dir;
    const QImage src = randomPicture(7, 5, 12);
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(saveBitmapAsPng(plain, src, blackRgb, false));
    EXPECT_EQ(loadPictureFile(plain), src) << "lossless";

    // A transparent colour is written as tRNS; read back, that colour becomes white.
    QImage keyed = src;
    // One pixel gets the colour that is declared transparent below, so that it can be told from
    // the opaque rest.
    keyed.setPixel(3, 2, qRgb(1, 2, 3));
    const QString keyedPath = dir.filePath("keyed.png");
    ASSERT_TRUE(saveBitmapAsPng(keyedPath, keyed, makeColor(1, 2, 3), true));
    // Read with QImage directly, because loadPictureFile would put the picture on white and lose
    // the alpha values checked here.
    QImage back(keyedPath);
    EXPECT_EQ(qAlpha(back.pixel(3, 2)), 0);
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);

    QImage mask(7, 5, QImage::Format_Grayscale8);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            mask.scanLine(y)[x] = uchar(x * 40 + y);
    const QString alphaPath = dir.filePath("alpha.png");
    ASSERT_TRUE(saveBitmapAsPngAlpha(alphaPath, src, mask, false, blackRgb));
    back = QImage(alphaPath).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(qAlpha(back.pixel(x, y)), x * 40 + y);
            // The mask takes the alpha byte off before comparing. Colours must survive even where
            // alpha is 0, as at the top left pixel, so they may not be stored multiplied by alpha.
            EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, src.pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_FALSE(saveBitmapAsPng(dir.filePath("none.png"), QImage(), blackRgb, false));
}

TEST(PictureFile, ResourcePictures)
{
    // The extension is matched with its case: ".PNG" finds nothing for the same resource. That and
    // a missing resource give a null picture, not an error.
    const QImage picture = loadResourcePicture(QStringLiteral("imaging-test/two-by-three.png"), QStringLiteral(".png"));
    ASSERT_EQ(picture.size(), QSize(2, 3));
    EXPECT_EQ(picture.format(), QImage::Format_BGR888);
    EXPECT_TRUE(loadResourcePicture(QStringLiteral("imaging-test/two-by-three.png"), QStringLiteral(".PNG")).isNull());
    EXPECT_TRUE(loadResourcePicture(QStringLiteral("imaging-test/missing.png"), QStringLiteral(".png")).isNull());
}
