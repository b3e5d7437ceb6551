// The exact load straight from a JPEG (only the crop's rows decoded, streamed into the shrink in
// stored order) against the whole-picture pipeline (full decode, turned upright, then resampled):
// byte for byte, for every orientation, chroma layout, crop place and odd size.
#include "TestPictures.h"
#include "imaging/codecs/JpegRegionDecoder.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/ScaledLoad.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <turbojpeg.h>

namespace {

// Noise over smooth colour, so that every block and chroma sample differs.
QImage photoLike(int w, int h, unsigned seed)
{
    // Enlarging a tiny picture smoothly gives the soft colours. The conversion is needed because
    // scaling may return another pixel format, while the loop below and the TurboJPEG call both
    // count on 3 bytes a pixel.
    QImage picture = randomPicture(9, 7, seed)
                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_BGR888);
    const QImage noise = randomPicture(w, h, seed + 1, 5);
    for (int y = 0; y < h; ++y) {
        uchar *px = picture.scanLine(y);
        const uchar *n = noise.constScanLine(y);
        // Three parts picture to one part noise: (255 * 3 + 255) / 4 = 255, so the sum cannot
        // overflow the byte.
        for (int i = 0; i < w * 3; ++i)
            px[i] = uchar((px[i] * 3 + n[i]) / 4);
    }
    return picture;
}

QByteArray turboJpeg(const QImage &bgr, int subsampling, int flags)
{
    // The smart pointer destroys the compressor on the early return for a failure as well. An
    // empty result marks that failure, and the big test asserts against it.
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle.get(), bgr.constBits(), bgr.width(), int(bgr.bytesPerLine()), bgr.height(), TJPF_BGR, &out,
                    &size, subsampling, 92, flags)
        != 0)
        return {};
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    tjFree(out);
    return bytes;
}

// Goes through Qt's JPEG writer, which embeds the colour space as a profile. The picture is taken
// by value, so the caller's copy keeps its own colour space.
QByteArray adobeRgbJpeg(QImage picture)
{
    picture.setColorSpace(QColorSpace::AdobeRgb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 92);
    return bytes;
}

QByteArray withOrientation(const QByteArray &jpeg, int code)
{
    // Tag 274 is the Exif orientation, with codes from 1 to 8.
    const TiffBuilder t(false);
    return insertAfterStart(jpeg, exifSegment(t.build({t.shortTag(274, quint16(code))})));
}

TEST(ExactCrop, StreamedFromTheDecoderGivesTheWholePicturePipelinesBytes)
{
    QTemporaryDir dir;
    // Sizes that are no multiple of the block size leave partly filled blocks at the right and
    // bottom, where a decoder of single rows is most likely to differ from a full decode. 192 x
    // 128 is the counterpart without them.
    const struct {
        const char *what;
        int w, h;
        std::function<QByteArray(const QImage &)> encode;
    } layouts[] = {
        {"4:2:0, odd size", 301, 203, [](const QImage &p) { return turboJpeg(p, TJSAMP_420, 0); }},
        {"4:2:2, portrait", 157, 331, [](const QImage &p) { return turboJpeg(p, TJSAMP_422, 0); }},
        {"4:4:4, whole MCUs", 192, 128, [](const QImage &p) { return turboJpeg(p, TJSAMP_444, 0); }},
        {"progressive 4:2:0", 263, 177, [](const QImage &p) { return turboJpeg(p, TJSAMP_420, TJFLAG_PROGRESSIVE); }},
        {"grey", 211, 149, [](const QImage &p) { return turboJpeg(p, TJSAMP_GRAY, 0); }},
        {"Adobe RGB profile", 171, 233, adobeRgbJpeg},
    };
    const QSize targets[] = {{40, 15}, {7, 9}};
    for (const auto &layout : layouts) {
        const QByteArray plain = layout.encode(photoLike(layout.w, layout.h, unsigned(layout.w)));
        ASSERT_FALSE(plain.isEmpty()) << layout.what;
        for (int code = 1; code <= 8; ++code) {
            const QString file =
                writeTempFile(dir.path(), QStringLiteral("%1.jpg").arg(code), withOrientation(plain, code));
            for (const int angle : {0, 270}) {
                // Codes 5 to 8 exchange width and height, and so does a turn by 270 degrees;
                // together they cancel out. Code 6 turned by 270 is therefore as wide as the
                // stored picture, code 6 unturned as wide as it is high.
                const bool swapped = (code >= 5) != (angle == 270);
                const int uw = swapped ? layout.h : layout.w;
                const int uh = swapped ? layout.w : layout.h;
                // Given in the upright, turned picture. For 301 x 203 it is (43, 40)-(268, 136),
                // starting and ending off the block boundaries and still larger than both targets,
                // so that the exact load has something to shrink.
                const Rect userCrop{uw / 7, uh / 5, uw - uw / 9, uh - uh / 3};
                for (const Rect &crop : {Rect{}, userCrop}) {
                    for (const QSize target : targets) {
                        SCOPED_TRACE(std::string(layout.what) + ", orientation " + std::to_string(code) + ", turned "
                                     + std::to_string(angle) + (isRectEmpty(crop) ? ", automatic crop" : ", user crop")
                                     + ", target " + std::to_string(target.width()));
                        const std::optional<QImage> streamed =
                            loadScaledCrop(file, angle, crop, target, CropDecode::Exact);
                        // An empty optional would mean that the load was left to the other
                        // pipeline. It has to stop the test here, before the value is used.
                        ASSERT_TRUE(streamed.has_value());
                        ASSERT_EQ(*streamed, wholePicturePipeline(file, angle, crop, target));
                    }
                }
            }
        }
    }
}

TEST(ExactCrop, LeavesToTheWholePicturePipelineWhatItDoesNotShrink)
{
    QTemporaryDir dir;
    const QString file = writeTempFile(dir.path(), "small.jpg", turboJpeg(photoLike(64, 48, 3), TJSAMP_420, 0));
    // The exact load takes a crop when both sides shrink. The last case is 63 x 30 to 70 x 10: the
    // height shrinks but the width grows, so it is declined too.
    const struct {
        const char *what;
        QSize target;
        Rect crop;
    } cases[] = {
        {"an enlargement", {100, 75}, {}},
        {"the crop's own size", {32, 24}, {0, 0, 32, 24}},
        {"shrunk one way only", {70, 10}, {0, 0, 63, 30}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(loadScaledCrop(file, 0, c.crop, c.target, CropDecode::Exact).has_value());
    }
}

TEST(ExactCrop, AFileCutShortBelowTheCropIsStillReported)
{
    QTemporaryDir dir;
    const QByteArray whole = turboJpeg(photoLike(320, 240, 6), TJSAMP_420, 0);
    const QString cut = writeTempFile(dir.path(), "cut.jpg", whole.left(whole.size() * 2 / 3));
    // The top quarter of the rows, while two thirds of the file are left: the crop's own data is
    // complete, and the warning can come only from reading on below it.
    const Rect top{0, 0, 320, 60};
    QString warning;
    const std::optional<QImage> streamed = loadScaledCrop(cut, 0, top, {40, 15}, CropDecode::Exact, &warning);
    ASSERT_TRUE(streamed.has_value());
    EXPECT_TRUE(warning.contains("Premature end")) << warning.toStdString();
    // Reading on for the warning must not change the delivered pixels.
    EXPECT_EQ(*streamed, wholePicturePipeline(cut, 0, top, {40, 15}));
}

TEST(ExactCrop, AsksTheMemoryBudgetForWhatTheDecodeHolds)
{
    QTemporaryDir dir;
    const QImage picture = photoLike(640, 480, 5);
    const QString baseline = writeTempFile(dir.path(), "baseline.jpg", turboJpeg(picture, TJSAMP_420, 0));
    const QString progressive =
        writeTempFile(dir.path(), "progressive.jpg", turboJpeg(picture, TJSAMP_420, TJFLAG_PROGRESSIVE));
    const QSize target(40, 15);
    const qint64 decoded = 640 * 480 * 3; // a whole picture of 3 bytes a pixel
    // The estimate includes the bytes of the file itself. They are subtracted to leave the
    // decoder's share, which must stay below 921600 / 4 = 230400 bytes.
    const std::optional<qint64> streamed = scaledCropPeakBytes(baseline, 0, {}, target, CropDecode::Exact);
    ASSERT_TRUE(streamed.has_value());
    EXPECT_LT(*streamed - QFileInfo(baseline).size(), decoded / 4) << "a few rows";
    // 4:2:0 keeps one and a half blocks of 64 two-byte coefficients per 64 pixels until the last scan.
    const std::optional<qint64> held = scaledCropPeakBytes(progressive, 90, {}, target, CropDecode::Fast);
    ASSERT_TRUE(held.has_value());
    // 1.5 * 64 * 2 = 192 bytes for 64 pixels is again 3 bytes a pixel, so the coefficients weigh
    // as much as the decoded picture, even for a fast load that is turned.
    EXPECT_GE(*held, decoded);
    EXPECT_FALSE(scaledCropPeakBytes(baseline, 0, {}, {700, 500}, CropDecode::Exact).has_value())
        << "an enlargement is left to the whole-picture pipeline";
}

// The rows of region as the decoder hands them out, and what its coefficients took at most.
std::pair<QImage, qint64> decodedRegion(const QByteArray &jpeg, const Rect &region)
{
    JpegRegionDecoder decoder(jpeg, "p.jpg");
    QImage rows(rectWidth(region), rectHeight(region), QImage::Format_BGR888);
    // Counts on across the calls, as the decoder hands out the region in batches of rows and not
    // in one piece.
    int y = 0;
    decoder.decode(region, 1, [&](const uchar *first, qsizetype stride, int count) {
        for (int i = 0; i < count; ++i, ++y)
            std::memcpy(rows.scanLine(y), first + i * stride, size_t(rows.width()) * 3);
    });
    // Read after the decode, when the peak is known.
    return {rows, decoder.coefficientPeakBytes()};
}

TEST(JpegRegionDecoder, HoldsTheCoefficientsOfAProgressivePictureWholeOnlyForTheRegionsRows)
{
    const qint64 allCoefficients = 960 * 720 * 3; // 1.5 blocks of 64 two-byte coefficients per 64 pixels
    // A smooth picture packs small; a noisy one hardly at all, and its rows stay as they are.
    const QImage smooth = randomPicture(9, 7, 11)
                              .scaled(960, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_BGR888);
    for (const QImage &picture : {smooth, photoLike(960, 720, 11)}) {
        const QByteArray jpeg = turboJpeg(picture, TJSAMP_420, TJFLAG_PROGRESSIVE);
        // The full decode is the reference for the bands below, and it has to hold the
        // coefficients of the whole picture at once.
        const auto [whole, wholeHeld] = decodedRegion(jpeg, {0, 0, 960, 720});
        EXPECT_GE(wholeHeld, allCoefficients);
        // A band in the middle, one at the top and one at the bottom. 4:2:0 blocks are 16 rows
        // high, so row 341 lies inside the block row that starts at 336, and the rows before it
        // must be dropped without shifting the result.
        for (const Rect band : {Rect{0, 341, 960, 379}, Rect{100, 0, 420, 50}, Rect{5, 650, 955, 720}}) {
            const auto [rows, held] = decodedRegion(jpeg, band);
            EXPECT_EQ(rows, whole.copy(band.left, band.top, rectWidth(band), rectHeight(band)))
                << "band from row " << band.top;
            // The estimate made before decoding must be an upper bound of what was really held, or
            // the budget would admit more than fits.
            EXPECT_LE(held, JpegRegionDecoder(jpeg, "p.jpg").peakBytes(band, jpeg.size()))
                << "the memory budget is asked for no less";
            // For the smooth picture less than half of the 2073600 bytes may be held. The noisy
            // one cannot shrink, so it gets a tenth on top for the packing itself.
            EXPECT_LT(held, picture == smooth ? allCoefficients / 2 : allCoefficients * 11 / 10)
                << "band from row " << band.top;
        }
    }
}

TEST(JpegRegionDecoder, RefusesARegionOutsideThePicture)
{
    const QByteArray jpeg = turboJpeg(photoLike(40, 30, 4), TJSAMP_420, 0);
    JpegRegionDecoder decoder(jpeg, "small.jpg");
    // The region is one column wider than the 40 there are. The refusal is an exception that
    // begins with the name given to the decoder, so the user can tell which file it concerns.
    EXPECT_EQ(errorMessageOf([&] {
                  decoder.decode({0, 0, 41, 30}, 1, [](const uchar *, qsizetype, int) {});
              }),
              "small.jpg: no such part of the picture to decode");
}

} // namespace
