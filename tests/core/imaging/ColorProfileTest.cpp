// Tagged photographs come out in sRGB; untagged and sRGB-tagged ones stay exactly as before. The
// reference conversions come from Qt's own colour management, which shares no code with LittleCMS.
#include "imaging/metadata/ColorProfile.h"
#include "TestPictures.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/metadata/JpegSegments.h"

#include <QBuffer>
#include <QColorSpace>
#include <gtest/gtest.h>
#include <lcms2.h>

namespace {

// Colour patches of a photograph, saturated ones among them (where wide-gamut profiles differ most).
QImage patches()
{
    QImage image(48, 32, QImage::Format_RGB888);
    const QColor colors[] = {{230, 30, 30},   {30, 200, 60},   {40, 60, 220},
                             {128, 128, 128}, {250, 220, 180}, {90, 40, 20}};
    // Three patches across and two down, each 16 by 16 pixels. Pixel (40, 20) gives 2 + 3 * 1 = 5,
    // the last colour.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixelColor(x, y, colors[(x / 16) + 3 * (y / 16)]);
    return image;
}

// The image is taken by value, so tagging it leaves the caller's picture untagged. An invalid
// colour space skips the tagging.
QByteArray saved(QImage image, const QColorSpace &space, const char *format)
{
    if (space.isValid())
        image.setColorSpace(space);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

// The largest difference of one channel between two pictures, at the centres of the patches.
int largestPatchDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    // Samples lie at x = 8, 24, 40 and y = 8, 24, away from the patch edges, where JPEG
    // compression mixes neighbouring colours.
    for (int y = 8; y < 32; y += 16) {
        for (int x = 8; x < 48; x += 16) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            worst = std::max(
                {worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return worst;
}

QByteArray withoutIccSegments(const QByteArray &jpeg)
{
    QByteArray out = jpeg;
    const std::vector<JpegSegment> segments = jpegSegments(jpeg);
    // Goes from the last segment to the first, because each removal shifts the bytes behind it and
    // would make later offsets wrong.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        // The offset points at the segment's content. The four bytes before it are the two-byte
        // marker and the two-byte length, and they have to go too. Every APP2 segment is removed,
        // whatever it holds.
        if (it->marker == jpegmarker::app2)
            out.remove(qsizetype(it->offset - 4), qsizetype(it->length + 4));
    }
    return out;
}

// A grey profile with a plain 2.2 gamma, which is not sRGB's curve.
QByteArray greyProfile()
{
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsUInt32Number size = 0;
    // With no buffer this call only reports the size needed; the second call fills the allocated
    // bytes.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(gamma);
    return bytes;
}

} // namespace

// A profile is applied only when its kind, grey or RGB, agrees with the kind of picture it came
// with. The four cases pair both kinds of profile with both kinds of picture.
TEST(ColorProfile, AProfileOfTheOtherKindOfColoursIsIgnored)
{
    const QByteArray grey = greyProfile();
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    const QImage colour = patches().convertToFormat(QImage::Format_BGR888);
    // The trip through greyscale leaves a 24-bit picture with three equal channels, so both
    // pictures have the same format and only the PictureColors argument tells them apart.
    const QImage greyPicture = colour.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_BGR888);
    const struct {
        const char *what;
        QImage picture;
        QByteArray profile;
        PictureColors colors;
        bool applied;
    } cases[] = {
        {"grey profile on a colour picture", colour, grey, PictureColors::Color, false},
        {"RGB profile on a grey picture", greyPicture, adobe, PictureColors::Grey, false},
        {"grey profile on a grey picture", greyPicture, grey, PictureColors::Grey, true},
        {"RGB profile on a colour picture", colour, adobe, PictureColors::Color, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The conversion changes the picture in place, so it works on a deep copy and the original
        // remains for comparison.
        QImage picture = c.picture.copy();
        EXPECT_EQ(convertToSrgb(picture, c.profile, c.colors), c.applied);
        // Ties the pixels to the returned flag: an ignored profile must leave each pixel as it
        // was, and an applied one must change something.
        EXPECT_EQ(picture == c.picture, !c.applied);
    }
    // The whole way, from a colour JPEG that carries a grey profile.
    const QByteArray jpeg = encodeJpeg(colour, 95);
    // The length 12 is given explicitly so that the signature's closing zero byte is kept. The two
    // bytes after it say chunk 1 of 1.
    const QByteArray tagged =
        insertAfterStart(jpeg, jpegSegment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(1) + char(1) + grey));
    // Had the profile not been found in the file, the comparison below would pass without testing
    // anything.
    ASSERT_EQ(jpegIccProfile(tagged), grey);
    EXPECT_EQ(decodeJpeg(tagged, "tagged.jpg").image, decodeJpeg(jpeg, "plain.jpg").image) << "its colours stay";
}

TEST(ColorProfile, WideGamutPicturesLandOnTheirSrgbColors)
{
    const struct {
        const char *what;
        QColorSpace space;
        const char *format;
        PictureFormat kind;
    } cases[] = {
        {"Adobe RGB JPEG (APP2 chunks)", QColorSpace::AdobeRgb, "JPEG", PictureFormat::Jpeg},
        {"Display P3 JPEG", QColorSpace::DisplayP3, "JPEG", PictureFormat::Jpeg},
        {"ProPhoto PNG (iCCP)", QColorSpace::ProPhotoRgb, "PNG", PictureFormat::Png},
        {"Adobe RGB PNG", QColorSpace::AdobeRgb, "PNG", PictureFormat::Png},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The same bytes go through both decoders, so compression losses are common to both and
        // the difference comes mainly from the colour conversion.
        const QByteArray bytes = saved(patches(), c.space, c.format);
        // What the file means, as Qt's decoder and colour management render it in sRGB.
        QImage expected = QImage::fromData(bytes, c.format);
        ASSERT_TRUE(expected.colorSpace().isValid()) << "the writer embedded the profile";
        expected.convertToColorSpace(QColorSpace::SRgb);
        const QImage decoded = decodePicture(bytes, c.kind, "tagged");
        // Two separate decoders and colour engines round differently, so a difference of 2 per
        // channel is allowed. The check below compares with the unconverted pixels and needs more
        // than 8, so skipping the conversion cannot pass.
        EXPECT_LE(largestPatchDifference(decoded, expected), 2);
        EXPECT_GT(largestPatchDifference(decoded, QImage::fromData(bytes, c.format)), 8)
            << "the profile changed the colours";
    }
}

TEST(ColorProfile, UntaggedAndSrgbTaggedPicturesStayByteIdentical)
{
    const QByteArray srgb = saved(patches(), QColorSpace::SRgb, "JPEG");
    ASSERT_FALSE(jpegIccProfile(srgb).isEmpty()) << "the writer embedded an sRGB profile";
    // Only segments are cut out and the compressed picture data stays the same, so a difference in
    // the decoded pixels could come only from how the profile is handled.
    const QByteArray untagged = withoutIccSegments(srgb);
    ASSERT_TRUE(jpegIccProfile(untagged).isEmpty());
    EXPECT_EQ(decodeJpeg(srgb, "srgb.jpg").image, decodeJpeg(untagged, "plain.jpg").image);
}

TEST(ColorProfile, ProfileChunksAreJoinedInSequenceOrderAndIncompleteSetsIgnored)
{
    const QByteArray jpeg = encodeJpeg(randomPicture(8, 8, 1), 90);
    auto chunk = [](int seq, int count, const char *data) {
        return jpegSegment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(seq) + char(count) + data);
    };
    // The chunks are stored as 2 then 1, and the sequence number decides the order, not the
    // position in the file.
    EXPECT_EQ(jpegIccProfile(insertAfterStart(jpeg, chunk(2, 2, "two") + chunk(1, 2, "one"))), "onetwo");
    EXPECT_TRUE(jpegIccProfile(insertAfterStart(jpeg, chunk(1, 2, "one"))).isEmpty()) << "a chunk is missing";
    // Both chunks claim to be number 1 of 1, so there is no telling which is meant and neither is
    // used.
    EXPECT_TRUE(jpegIccProfile(insertAfterStart(jpeg, chunk(1, 1, "a") + chunk(1, 1, "b"))).isEmpty())
        << "a chunk twice";
    QImage picture = randomPicture(8, 8, 1);
    const QImage before = picture.copy();
    EXPECT_FALSE(convertToSrgb(picture, "not a profile", PictureColors::Color));
    EXPECT_EQ(picture, before) << "an unreadable profile is ignored";
}
