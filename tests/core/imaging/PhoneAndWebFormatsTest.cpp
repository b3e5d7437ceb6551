// HEIC photographs (with their own rotation) and WebP pictures are read like the other formats; the
// files are encoded here with libheif and libwebp.
#include "TestPictures.h"
#include "base/PictureExtensions.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/PicturePreview.h"
#include "imaging/pixels/Transform.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <webp/encode.h>

namespace {

// Left half red, right half blue: a turn or a mirror is easy to see.
QImage halves(int w, int h)
{
    // The colour is passed as blue, green, red, so this is red. With an odd width the blue half is
    // the wider one: 31 columns split into 15 and 16.
    QImage image = solidPicture(w, h, 0, 0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 255));
    return image;
}

heif_error appendBytes(heif_context *, const void *data, size_t size, void *userdata)
{
    // libheif hands over the userdata pointer given to heif_context_write, here the output array.
    // The data is appended, so it may arrive in more than one piece.
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

// A HEIC file of the picture whose boxes turn it by orientation; empty without an HEVC encoder.
QByteArray heicOf(const QImage &bgr, heif_orientation orientation)
{
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    QByteArray out;
    // Without an encoder the block is skipped and the array stays empty, which the HEIC test takes
    // as its sign to skip; the context is freed on both paths.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 95);
        heif_image *image = nullptr;
        heif_image_create(bgr.width(), bgr.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, bgr.width(), bgr.height(), 8);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // The plane was created as interleaved RGB, while the test pictures are BGR, so red and
        // blue must change places before the copy.
        const QImage rgb = bgr.convertToFormat(QImage::Format_RGB888);
        // Copied row by row because the plane's stride may be larger than three bytes per pixel
        // and may differ from the QImage's own row length.
        for (int y = 0; y < bgr.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(bgr.width()) * 3);
        heif_encoding_options *options = heif_encoding_options_alloc();
        // The orientation is recorded in the file while the pixels are stored unturned, so the
        // turn has to happen when the file is read.
        options->image_orientation = orientation;
        heif_context_encode_image(context, image, encoder, options, nullptr);
        // The 1 is the version of the writer structure, followed by the callback that receives the
        // finished file.
        heif_writer writer{1, appendBytes};
        heif_context_write(context, &writer, &out);
        heif_encoding_options_free(options);
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return out;
}

QByteArray webpOf(const QImage &bgr, bool lossless)
{
    uint8_t *data = nullptr;
    // The row length is passed on because QImage pads rows to 4 bytes: 31 pixels take 93 bytes but
    // occupy 96.
    const size_t size =
        lossless ? WebPEncodeLosslessBGR(bgr.constBits(), bgr.width(), bgr.height(), int(bgr.bytesPerLine()), &data)
                 : WebPEncodeBGR(bgr.constBits(), bgr.width(), bgr.height(), int(bgr.bytesPerLine()), 95, &data);
    // The constructor copies the bytes, so the encoder's buffer can be released right after it.
    const QByteArray out(reinterpret_cast<const char *>(data), qsizetype(size));
    WebPFree(data);
    return out;
}

QByteArray transparentWebp()
{
    QImage argb(4, 4, QImage::Format_ARGB32);
    // Transparent pixels here have the colour black beneath, so a reader that merely dropped the
    // alpha channel would give black and not the expected white.
    argb.fill(Qt::transparent);
    uint8_t *data = nullptr;
    const size_t size = WebPEncodeLosslessBGRA(argb.constBits(), 4, 4, int(argb.bytesPerLine()), &data);
    const QByteArray out(reinterpret_cast<const char *>(data), qsizetype(size));
    WebPFree(data);
    return out;
}

} // namespace

TEST(PhoneAndWebFormats, WebpIsReadLosslessLossyAndTransparent)
{
    QTemporaryDir dir;
    // Odd sides make the row padding matter; a stride mix-up would shear the picture.
    const QImage picture = halves(31, 17);
    // Lossless coding keeps each pixel, so this comparison is exact, unlike the one for the lossy
    // file.
    EXPECT_EQ(loadPictureFile(writeTempFile(dir.path(), "a.webp", webpOf(picture, true))), picture) << "lossless";
    EXPECT_LT(
        meanAbsoluteDifference(loadPictureFile(writeTempFile(dir.path(), "b.WEBP", webpOf(picture, false))), picture),
        10.0)
        << "lossy: the sharp red-blue edge is softened";
    EXPECT_EQ(loadPictureFile(writeTempFile(dir.path(), "c.webp", transparentWebp())),
              solidPicture(4, 4, 255, 255, 255))
        << "transparent parts come out white";
    EXPECT_EQ(readPictureSize(dir.filePath("a.webp")), QSize(31, 17));
}

TEST(PhoneAndWebFormats, HeicComesOutTurnedByItsOwnRotation)
{
    const QImage picture = halves(64, 48);
    const QByteArray plain = heicOf(picture, heif_orientation_normal);
    // An empty array means that no HEVC encoder was found; the test is then skipped, as there is
    // no file to read.
    if (plain.isEmpty())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    QTemporaryDir dir;
    const QString file = writeTempFile(dir.path(), "phone.heic", plain);
    // HEVC is lossy even at quality 95, so the mean difference has a small allowance instead of
    // being zero.
    EXPECT_LT(meanAbsoluteDifference(loadPictureFile(file), picture), 4.0);
    EXPECT_EQ(readPictureSize(file), QSize(64, 48));

    // The upper-case extension also checks that the format is recognised whatever the case of the
    // name.
    const QString turned = writeTempFile(dir.path(), "turned.HEIC", heicOf(picture, heif_orientation_rotate_90_cw));
    PictureCropper crop;
    crop.loadFile(turned);
    // A clockwise quarter turn brings the red left half to the top and makes the 64 x 48 picture
    // 48 x 64.
    EXPECT_LT(meanAbsoluteDifference(crop.bitmap(), rotateBitmap(picture, 90)), 4.0) << "portrait, red on top";
    // The preview must report the size after the turn, not the size of the stored pixels.
    EXPECT_EQ(loadPicturePreview({turned, 0, true, {}}).fullSize, QSize(48, 64));
}

TEST(PhoneAndWebFormats, NewExtensionsAreSharedAndDamagedFilesNamed)
{
    for (const char *ext : {".heic", ".heif", ".webp"})
        EXPECT_TRUE(pictureExtensions().contains(QLatin1String(ext))) << ext;
    QTemporaryDir dir;
    for (const char *name : {"broken.heic", "broken.webp"}) {
        SCOPED_TRACE(name);
        // 300 bytes of x carry neither format's signature, so the load has to fail whatever the
        // extension says.
        const QString file = writeTempFile(dir.path(), name, QByteArray(300, 'x'));
        const std::string message = errorMessageOf([&] { loadPictureFile(file); });
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the message begin with the full path of the damaged file.
        EXPECT_EQ(message.rfind(file.toStdString(), 0), 0u) << message;
    }
}
