// The box shrink pinned to the bytes it gave before it was rewritten to stream rows in any
// orientation: every case's output hashed, over windows, odd sizes, exact halves and both sum widths.
#include "TestPictures.h"
#include "imaging/pixels/BoxShrinker.h"
#include "imaging/pixels/Resample.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

QByteArray md5Of(const QImage &bitmap)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < bitmap.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(bitmap.constScanLine(y)), bitmap.width() * 3));
    return hash.result().toHex();
}

TEST(BoxShrink, GivesTheBytesItAlwaysGave)
{
    const struct {
        const char *what;
        int w, h;
        int levels; // few levels make exact halves common
        Rect window;
        int dw, dh;
        const char *md5;
    } cases[] = {
        {"odd sizes, random bytes", 97, 61, 0, {0, 0, 97, 61}, 13, 7, "1a2bf78d137d311e5e8461467d62d854"},
        {"an odd window of few levels", 101, 89, 3, {3, 5, 98, 80}, 17, 11, "23ba47dab60f2241b5df4c19f1ec06b4"},
        {"a thumbnail of a gallery picture",
         720,
         270,
         4,
         {0, 0, 720, 270},
         112,
         44,
         "82f22486435df8cf8a33c31c8f3036c1"},
        {"less than two source pixels per output pixel",
         1001,
         333,
         2,
         {0, 0, 1001, 333},
         720,
         270,
         "4ab60bb38c66e1a7d7b34002966f445f"},
        {"exactly two per output pixel, spans ending on pixel edges",
         300,
         200,
         3,
         {0, 0, 300, 200},
         150,
         100,
         "12dce35083f83b59632ab943b6d9304e"},
        {"exactly three, in a window", 999, 520, 5, {0, 3, 999, 520}, 333, 11, "976691f57a6f79f19d7da2020bb1db89"},
        {"more than 257 rows per output row", 41, 600, 0, {0, 0, 41, 600}, 3, 1, "d1bc353e404891e7ff9a3f4ec4530930"},
        {"a tall thin window", 203, 151, 3, {1, 2, 12, 151}, 3, 2, "63e516d57f18c206baac81b9c0b40d02"},
        {"tiny", 5, 3, 2, {0, 0, 5, 3}, 2, 1, "9bd9ec5da276b67389483f93b5abedac"},
        {"a photo-sized crop", 1600, 1067, 0, {0, 234, 1600, 834}, 720, 270, "cd91c1c67814e29db0e917ae390e9fa6"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage src = randomPicture(c.w, c.h, unsigned(c.w * 31 + c.h), c.levels);
        EXPECT_EQ(md5Of(resampleBitmapRect(src, c.window, c.dw, c.dh)).toStdString(), c.md5);
    }
}

// Shrinking the stored rows, fed in bands of uneven heights, gives the bytes of shrinking the upright
// picture, for every orientation: what lets the decoder stream stored rows into the shrink.
TEST(BoxShrink, StoredRowsInAnyOrientationGiveTheUprightResult)
{
    const struct {
        const char *what;
        int w, h; // stored
        int levels;
        Rect crop; // upright under codes 1 to 4; codes 5 to 8 take it transposed
        int dw, dh;
    } cases[] = {
        {"odd sizes, few levels", 61, 47, 3, {2, 3, 40, 37}, 11, 7},
        {"less than two pixels per output pixel", 83, 59, 2, {0, 0, 59, 41}, 40, 30},
        {"whole multiples, spans ending on pixel edges", 90, 60, 3, {0, 0, 60, 60}, 20, 30},
        {"random bytes, thin crop", 101, 37, 0, {1, 5, 99, 36}, 13, 3},
    };
    for (const auto &c : cases) {
        const QImage stored = randomPicture(c.w, c.h, unsigned(c.w + c.h), c.levels);
        for (int code = 1; code <= 8; ++code) {
            SCOPED_TRACE(std::string(c.what) + ", orientation " + std::to_string(code));
            const Orientation o = Orientation::fromExif(code);
            const QImage upright = o.apply(stored);
            const Rect crop = o.swapsSides() ? Rect{c.crop.top, c.crop.left, c.crop.bottom, c.crop.right} : c.crop;
            const Rect window = o.storedRect(crop, stored.size());
            BoxShrinker shrinker({rectWidth(window), rectHeight(window)}, o, {c.dw, c.dh});
            const uchar *origin = stored.constScanLine(window.top) + window.left * 3;
            for (int y = 0, band = 1; y < rectHeight(window); y += band, band = band % 5 + 2)
                shrinker.addRows(origin + y * stored.bytesPerLine(), stored.bytesPerLine(),
                                 std::min(band, rectHeight(window) - y));
            EXPECT_EQ(shrinker.result(), resampleBitmapRect(upright, crop, c.dw, c.dh));
        }
    }
}

} // namespace
