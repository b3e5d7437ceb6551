/*
 * Tests that the automatic crop moves towards the part of a picture that stands out and falls back
 * to the centred crop where nothing does. The pictures are drawn here, so the place of the subject
 * is known to the pixel. The first test hands a reduced sample and the full size to the crop
 * function, and takes the centred crop from CropGeometry as the measure for size and fallback. The
 * second goes through a JPEG file with a rotation and through a file that does not exist.
 */
#include "imaging/loading/AttentionCrop.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/CropGeometry.h"

#include "TestPictures.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A flat grey picture with, where given, a busy and colourful square (the subject).
QImage withSubject(QSize size, const QRect &subject, quint32 seed = 3)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(120, 122, 118));
    QRandomGenerator random(seed);
    // A default QRect has its bottom at -1 and its top at 0, so for an empty subject the loop does
    // not run and the picture stays flat.
    for (int y = subject.top(); y <= subject.bottom(); ++y)
        for (int x = subject.left(); x <= subject.right(); ++x)
            picture.setPixel(x, y, qRgb(random.bounded(256), random.bounded(80), random.bounded(256)));
    return picture;
}

// The radii are 30 and 40, so a face centred at 520,120 spans x 490 to 550 and y 80 to 160, the 61
// x 81 rectangle given in its row.
QImage skinFace(QSize size, QPoint centre)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(96, 104, 100));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(224, 172, 140));
    painter.drawEllipse(centre, 30, 40);
    return picture;
}

// The right and bottom of a Rect lie one past the last pixel, while those of a QRect are the last
// pixel itself, hence the strict comparison. A subject at x 20 with width 40 has right() 59 and
// needs a crop whose right is at least 60.
bool contains(const Rect &crop, const QRect &subject)
{
    return crop.left <= subject.left() && crop.top <= subject.top() && crop.right > subject.right()
           && crop.bottom > subject.bottom();
}

} // namespace

TEST(AttentionCrop, TheCropHoldsTheSubjectAndFlatPicturesKeepTheCentre)
{
    // The subjects lie where a centred crop misses them. A square crop of 600 x 200 is 200 wide
    // and spans x 200 to 399 when centred, while the first subject ends at 59. In the last row the
    // crop has the proportions of the picture, so there is no room to move it.
    const struct {
        const char *what;
        QImage picture;
        QSize aspect;
        QRect subject; // empty: the centred crop is expected
    } cases[] = {
        {"a busy, colourful subject near the left edge",
         withSubject({600, 200}, {20, 80, 40, 40}),
         {1, 1},
         {20, 80, 40, 40}},
        {"near the right edge", withSubject({600, 200}, {540, 20, 40, 40}), {1, 1}, {540, 20, 40, 40}},
        {"near the bottom of a tall picture", withSubject({200, 600}, {80, 545, 40, 40}), {4, 3}, {80, 545, 40, 40}},
        {"a skin-toned face without texture", skinFace({600, 240}, {520, 120}), {1, 1}, {490, 80, 61, 81}},
        {"a flat picture", withSubject({600, 200}, {}), {1, 1}, {}},
        {"a picture busy everywhere", randomPicture(600, 200, 11), {1, 1}, {}},
        {"proportions of the picture itself", withSubject({600, 200}, {20, 80, 40, 40}), {3, 1}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Analysed on a reduced copy of other proportions by rounding, as the reduced loads give.
        const QImage sample = c.picture.scaled(c.picture.width() / 3, c.picture.height() / 3 + 1, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        // The sample of a 600 x 200 picture is 200 x 67, but the crop must come back in the
        // coordinates of the full size passed beside it.
        const Rect crop = AttentionCrop::cropOf(sample, c.picture.size(), c.aspect.width(), c.aspect.height());
        const Rect centred = CropGeometry::autoCropRect(c.picture.size(), c.aspect.width(), c.aspect.height());
        ASSERT_TRUE(CropGeometry::isValidCrop(crop, c.picture.size()));
        // Attention may move the crop but not resize it.
        EXPECT_EQ(rectWidth(crop), rectWidth(centred));
        EXPECT_EQ(rectHeight(crop), rectHeight(centred));
        if (c.subject.isEmpty())
            EXPECT_EQ(crop, centred);
        else
            EXPECT_TRUE(contains(crop, c.subject))
                << crop.left << "," << crop.top << " " << crop.right << "," << crop.bottom;
    }
}

TEST(AttentionCrop, FileCropIsInUprightCoordinates)
{
    QTemporaryDir dir;
    // Stored tall with the subject at the bottom; a clockwise quarter turn puts it at the left.
    const QString file = dir.filePath("tall.jpg");
    // The picture is 900 x 300 after the turn, and a stored point x,y lands at 899 - y,x. The
    // subject at x 120 to 179, y 820 to 879 thus moves to x 20 to 79, y 120 to 179.
    ASSERT_TRUE(saveBitmapAsJpeg(file, withSubject({300, 900}, {120, 820, 60, 60}), 92));
    const Rect crop = AttentionCrop::cropOfFile(file, 90, 1, 1);
    EXPECT_EQ(rectWidth(crop), 300);
    EXPECT_TRUE(contains(crop, {20, 120, 60, 60})) << crop.left << "," << crop.top;
    // A file that cannot be loaded gives an empty Rect.
    EXPECT_EQ(AttentionCrop::cropOfFile(dir.filePath("missing.jpg"), 0, 1, 1), Rect());
}
