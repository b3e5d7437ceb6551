// PNG rows streamed from the file into the box shrink against the whole-picture pipeline (decodePng,
// turned upright, resampled): byte for byte for every colour type, depth, transparency, gamma and
// profile. WebP shrunk by libwebp while it is decoded: close to it (lossy pictures are averaged in
// Y, U and V without the smooth chroma upsampling, which costs a few dB).
#include "TestPictures.h"
#include "base/ZelError.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/ScaledLoad.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <png.h>
#include <vector>
#include <webp/encode.h>

namespace {

// How a test PNG is stored.
struct PngLayout {
    const char *what;
    int w, h;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    bool transparentColor = false; // a tRNS chunk: alpha per palette entry, else one transparent colour
    double gamma = 0;              // a gAMA chunk when not 0
};

// Write callback for libpng. The pointer registered with png_set_write_fn is the QByteArray that
// collects the file, so it must live as long as the writing goes on.
void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Smooth colour with noise in every sample of every depth.
std::vector<uchar> samples(const PngLayout &layout, size_t rowBytes)
{
    // The pattern is laid over bytes, not samples: a byte is half a sample at 16 bits and two
    // samples at 4 bits.
    std::vector<uchar> bytes(rowBytes * size_t(layout.h));
    const QImage noise =
        randomPicture(int(rowBytes), layout.h, unsigned(layout.w), 0).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < layout.h; ++y) {
        // The shift leaves noise of 0 to 31 on top of the gradient, and the sum wraps at 256: x =
        // 100, y = 10 with noise 31 is 381, stored as 125.
        for (size_t x = 0; x < rowBytes; ++x)
            bytes[size_t(y) * rowBytes + x] = uchar(x * 3 + y * 5 + (noise.constScanLine(y)[x] >> 3));
    }
    return bytes;
}

// libpng reports errors by longjmp; the caller's objects outlive the jump.
bool writeRows(png_structp png, png_infop info, const PngLayout &layout, std::vector<png_bytep> &rows)
{
    // An error in any libpng call below comes back here as a second return and ends in false. Keep
    // objects with destructors out of this function, since the jump would skip them.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(layout.w), png_uint_32(layout.h), layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    png_byte alphas[256];
    // The products wrap at 256, so neighbouring entries differ clearly in colour and alpha: entry
    // 20 has alpha 260 - 256 = 4.
    for (int i = 0; i < 256; ++i) {
        palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i * 7)};
        alphas[i] = png_byte(i * 13);
    }
    // A palette may hold no more entries than the bit depth can address: 16 at 4 bits, 256 at 8.
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette, 1 << layout.bitDepth);
    // The fields are palette index, red, green, blue and grey. A palette picture uses the alpha
    // list instead; for other types the list length is 0 and this one colour becomes transparent.
    png_color_16 transparent{0, 40, 80, 120, 40};
    if (layout.transparentColor)
        png_set_tRNS(png, info, alphas, layout.colorType == PNG_COLOR_TYPE_PALETTE ? 1 << layout.bitDepth : 0,
                     &transparent);
    if (layout.gamma > 0)
        png_set_gAMA(png, info, layout.gamma);
    // All header settings must be made before this call, which writes the chunks that precede the
    // pixels. png_write_image then takes all rows at once and makes the seven passes itself when
    // the picture is interlaced.
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    return true;
}

// Builds a PNG in memory directly with libpng, because the tests need exact control over colour
// type, bit depth, tRNS and gAMA. Returns an empty array when libpng reports an error.
QByteArray pngOf(const PngLayout &layout)
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    // Palette and plain grey pictures have one sample per pixel.
    const int channels = layout.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : layout.colorType == PNG_COLOR_TYPE_RGB     ? 3
                         : layout.colorType == PNG_COLOR_TYPE_GA      ? 2
                                                                      : 1;
    // Rows are padded to whole bytes: 129 pixels at 4 bits are 516 bits, which take 65 bytes.
    const size_t rowBytes = (size_t(layout.w) * channels * layout.bitDepth + 7) / 8;
    std::vector<uchar> pixels = samples(layout, rowBytes);
    // The rows point into pixels, which therefore must not be resized until the file is written.
    std::vector<png_bytep> rows(size_t(layout.h));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = pixels.data() + y * rowBytes;
    const bool written = writeRows(png, info, layout, rows);
    // Reached after success and failure alike, so the libpng structures are released on both ways.
    png_destroy_write_struct(&png, &info);
    return written ? out : QByteArray();
}

} // namespace

TEST(StreamedCrop, APngStreamedFromItsFileGivesTheWholePicturePipelinesBytes)
{
    QTemporaryDir dir;
    const PngLayout layouts[] = {
        {"RGB, odd size", 301, 203, PNG_COLOR_TYPE_RGB, 8},
        {"RGBA", 157, 231, PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"16-bit RGBA", 211, 149, PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"16-bit RGB, linear gamma", 190, 133, PNG_COLOR_TYPE_RGB, 16, false, false, 1.0},
        {"RGB with a transparent colour, gamma 0.8", 171, 123, PNG_COLOR_TYPE_RGB, 8, false, true, 0.8},
        {"palette with transparency", 203, 141, PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"4-bit palette", 129, 97, PNG_COLOR_TYPE_PALETTE, 4},
        {"grey", 145, 111, PNG_COLOR_TYPE_GRAY, 8},
        {"2-bit grey", 133, 89, PNG_COLOR_TYPE_GRAY, 2},
        {"16-bit grey and alpha", 117, 163, PNG_COLOR_TYPE_GA, 16},
    };
    const QSize targets[] = {{40, 15}, {7, 9}};
    for (const PngLayout &layout : layouts) {
        // The same path is written again for each layout, so a result remembered by file name
        // would show up as wrong bytes.
        const QString file = writeTempFile(dir.path(), "p.png", pngOf(layout));
        for (const int angle : {0, 90}) {
            // Off-centre on both axes, so swapped or mirrored edges would show. For 301 x 203 it
            // is 43, 40, 268, 153 with exclusive right and bottom edges.
            const Rect userCrop{layout.w / 7, layout.h / 5, layout.w - layout.w / 9, layout.h - layout.h / 4};
            // An empty Rect asks for the automatic crop. The user's crop is tried only on the
            // unturned picture.
            for (const Rect &crop : {Rect{}, angle == 0 ? userCrop : Rect{}}) {
                for (const QSize target : targets) {
                    SCOPED_TRACE(std::string(layout.what) + ", turned " + std::to_string(angle)
                                 + (isRectEmpty(crop) ? ", automatic crop" : ", user crop") + ", target "
                                 + std::to_string(target.width()));
                    const std::optional<QImage> streamed = loadScaledCrop(file, angle, crop, target, CropDecode::Exact);
                    // An empty optional means that the loader declined the file. The test must
                    // stop here, since the value is read next.
                    ASSERT_TRUE(streamed.has_value());
                    ASSERT_EQ(*streamed, wholePicturePipeline(file, angle, crop, target));
                }
            }
        }
    }
}

TEST(StreamedCrop, APngProfileIsAppliedToEachBandAsToTheWholePicture)
{
    QTemporaryDir dir;
    QImage picture = randomPicture(233, 171, 4).convertToFormat(QImage::Format_RGB888);
    // Only attaches the profile and leaves the pixel values alone, so it is the loader that has to
    // convert the colours.
    picture.setColorSpace(QColorSpace::AdobeRgb);
    const QString file = writeTempFile(dir.path(), "adobe.png", qtEncoded(picture, "PNG"));
    // Fast decoding is asked for here, and a PNG must still match byte for byte.
    const std::optional<QImage> streamed = loadScaledCrop(file, 0, {}, {50, 20}, CropDecode::Fast);
    ASSERT_TRUE(streamed.has_value());
    EXPECT_EQ(*streamed, wholePicturePipeline(file, 0, {}, {50, 20}));
}

TEST(StreamedCrop, AnInterlacedPngIsLeftToTheWholeDecodeAndACutOneNamedLikeIt)
{
    QTemporaryDir dir;
    // Adam7 spreads the picture over seven passes, so finished rows do not arrive from top to
    // bottom and cannot be fed to the shrink one by one.
    const PngLayout interlaced{"interlaced", 120, 90, PNG_COLOR_TYPE_RGB_ALPHA, 8, true};
    const QString whole = writeTempFile(dir.path(), "i.png", pngOf(interlaced));
    // Declining is not an error: both the loader and the memory estimate return an empty optional,
    // and they must agree on which files they take.
    EXPECT_FALSE(loadScaledCrop(whole, 0, {}, {30, 20}, CropDecode::Exact).has_value());
    EXPECT_FALSE(scaledCropPeakBytes(whole, 0, {}, {30, 20}, CropDecode::Exact).has_value());
    const QByteArray plain = pngOf({"plain", 120, 90, PNG_COLOR_TYPE_RGB, 8});
    // Keeps the header and the first two thirds of the bytes, so decoding starts normally and runs
    // out of data later.
    const QString cut = writeTempFile(dir.path(), "cut.png", plain.left(plain.size() * 2 / 3));
    // Even with the crop in the rows that are there, the missing rows are an error, as in a whole decode.
    const std::string streamed = errorMessageOf([&] {
        loadScaledCrop(cut, 0, {0, 0, 120, 20}, {30, 5}, CropDecode::Exact);
    });
    // Both messages come from the same file, so the user reads the same text whichever way the
    // picture was loaded.
    EXPECT_EQ(streamed, errorMessageOf([&] { loadPictureFile(cut); }));
}

TEST(StreamedCrop, AWebpPictureShrunkWhileDecodedStaysCloseToTheWholePipeline)
{
    QTemporaryDir dir;
    // Smooth colour, as photographs are; noise would make any two resamplers differ.
    const QImage smooth = randomPicture(9, 7, 21).scaled(613, 407, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Not premultiplied, so the colour bits can be kept unchanged while the alpha is replaced.
    QImage transparent = smooth.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(transparent.scanLine(y));
        // A chessboard of 61 x 43 blocks with alpha 128 and 255. The odd block sizes do not line
        // up with the shrink, so alpha edges fall inside output pixels.
        for (int x = 0; x < transparent.width(); ++x)
            row[x] = (row[x] & 0xFFFFFF) | (uint(128 + 127 * ((x / 61 + y / 43) % 2)) << 24);
    }
    const struct {
        const char *what;
        QImage picture;
        bool lossless;
        // The smallest accepted likeness in dB. Lossless files have a higher floor because their
        // pixels are not stored as subsampled chroma.
        double minPsnr;
    } cases[] = {{"lossy", smooth, false, 45.0},
                 {"lossless", smooth, true, 50.0},
                 {"lossy with alpha", transparent, false, 45.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The encoder expects the bytes in the order red, green, blue, alpha, which this format
        // guarantees on every machine.
        const QImage rgba = c.picture.convertToFormat(QImage::Format_RGBA8888);
        uint8_t *out = nullptr;
        const size_t size =
            c.lossless
                ? WebPEncodeLosslessRGBA(rgba.constBits(), rgba.width(), rgba.height(), int(rgba.bytesPerLine()), &out)
                : WebPEncodeRGBA(rgba.constBits(), rgba.width(), rgba.height(), int(rgba.bytesPerLine()), 95, &out);
        const QString file =
            writeTempFile(dir.path(), "p.webp", QByteArray(reinterpret_cast<char *>(out), qsizetype(size)));
        // The encoder allocated this buffer, so libwebp must free it. The QByteArray above holds
        // its own copy.
        WebPFree(out);
        for (const int angle : {0, 270}) {
            const std::optional<QImage> shrunk = loadScaledCrop(file, angle, {}, {120, 50}, CropDecode::Exact);
            ASSERT_TRUE(shrunk.has_value());
            // Checked for both turns, because at 270 the target's width runs along the height of
            // the stored picture and the decoder has to shrink to swapped sides.
            EXPECT_GT(psnr(*shrunk, wholePicturePipeline(file, angle, {}, {120, 50})), c.minPsnr) << "turned " << angle;
        }
    }
}
