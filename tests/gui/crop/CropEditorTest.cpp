/*
 * Checks a crop editor widget against exact rectangles and pixels, in picture coordinates as well
 * as on screen. The fixture shows one editor of fixed size with a known tint, so the expected
 * positions follow from its 800 x 600 drawing area. The tests load a file or set a bitmap, change
 * the crop through setCropRect or simulated mouse events, and read back cropRect, the crop in
 * effect, and validCropRect, the crop to be stored, which stays an empty Rect while the crop is
 * the automatic one.
 */
#include "crop/CropEditor.h"
#include "CropPictures.h"
#include "TestPictures.h"
#include "imaging/loading/PictureCropper.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 810 x 614 leaves a drawing area of 800 x 600 at (5, 7).
constexpr QSize editorSize(810, 614);

QPoint centreOf(const Rect &r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class CropEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_editor.resize(editorSize);
        m_editor.setTint({true, 100, QColor(0x33, 0x33, 0x33)});
        m_editor.show();
    }

    QRgb shownPixel(QPoint at) { return m_editor.grab().toImage().pixel(at); }

    // Declared before the editor and so destroyed after it: the folder is removed only once the
    // editor is gone.
    QTemporaryDir m_dir;
    CropEditor m_editor;
};

} // namespace

TEST_F(CropEditorTest, ShowsThePictureUprightAndFittedWithTheAutomaticCrop)
{
    const TiffBuilder t(false);
    const struct {
        const char *what;
        QString file;
        QSize picture;
        // Where the picture must stand in the widget. 2000 x 1500 shrinks by 0.4 to 800 x 600; 750
        // x 1000 shrinks by 0.6 to 450 x 600, which leaves (800 - 450) / 2 = 175 beside it, so its
        // left edge is 5 + 175 = 180.
        Rect onScreen;
        // The automatic crop in picture pixels, centred at 4 : 3. A width of 750 gives a height of
        // 562, starting at (1000 - 562) / 2 = 219; a height of 200 gives a width of 267, starting
        // at 16.
        Rect crop;
    } cases[] = {
        {"a landscape photo fills the width",
         writeGradientJpeg(m_dir.path(), "wide.jpg", 2000, 1500),
         {2000, 1500},
         {5, 7, 805, 607},
         {0, 0, 2000, 1500}},
        {"EXIF orientation 6 stands it upright; the crop is taken on the upright picture",
         writeTempFile(m_dir.path(), "turned.jpg", jpegWithExif(t.build({t.shortTag(274, 6)}), 0, 1000, 750)),
         {750, 1000},
         {180, 7, 630, 607},
         {0, 219, 750, 781}},
        {"a small picture is shown at 1 : 1, centred",
         writeGradientJpeg(m_dir.path(), "small.jpg", 300, 200),
         {300, 200},
         {255, 207, 555, 407},
         {16, 0, 283, 200}},
    };
    // One editor takes the pictures in turn, so each load must also replace the rectangles left by
    // the picture before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_editor.setFileName(c.file);
        EXPECT_EQ(m_editor.pictureSize(), c.picture);
        EXPECT_EQ(m_editor.geometry().imageRect(), c.onScreen);
        EXPECT_EQ(m_editor.cropRect(), c.crop);
        EXPECT_EQ(m_editor.validCropRect(), Rect()) << "the automatic crop is stored as none";
    }
}

TEST_F(CropEditorTest, TintIsExactAndThePictureIsNotScaledWhenItFits)
{
    QImage white(300, 200, QImage::Format_BGR888);
    white.fill(Qt::white);
    // One marked pixel shows both place and scale: at 1 : 1 it must appear at (255 + 100, 207 +
    // 50) = (355, 257), and its neighbour must stay pure white, which any smoothing would spoil.
    white.setPixelColor(100, 50, Qt::red);
    m_editor.setBitmap(white);
    ASSERT_EQ(m_editor.geometry().imageRect(), (Rect{255, 207, 555, 407}));
    ASSERT_EQ(m_editor.cropRect(), (Rect{16, 0, 283, 200}));
    const QImage shown = m_editor.grab().toImage();
    EXPECT_EQ(shown.pixel(355, 257), qRgb(255, 0, 0)) << "picture pixel (100, 50)";
    EXPECT_EQ(shown.pixel(356, 257), qRgb(255, 255, 255)) << "kept and untinted";
    // This point is picture column 5, left of the crop's first column 16, so the tint applies:
    // 44880 div 256 = 175.
    EXPECT_EQ(shown.pixel(260, 307), qRgb(175, 175, 175)) << "(255 * 156 + 51 * 100) div 256 outside the crop";
    EXPECT_EQ(shown.pixel(100, 100), qRgb(255, 255, 255)) << "the background is not tinted";
}

TEST_F(CropEditorTest, DraggingMovesTheCropAndRequestsIt)
{
    // At 16 : 9 a width of 2000 gives a height of 1125, centred from 187.5, which shows as 187.
    m_editor.changeAspect(16, 9);
    m_editor.setFileName(writeGradientJpeg(m_dir.path(), "wide.jpg", 2000, 1500));
    ASSERT_EQ(m_editor.cropRect(), (Rect{0, 187, 2000, 1312}));
    ASSERT_EQ(m_editor.validCropRect(), Rect());
    QSignalSpy requested(&m_editor, &CropEditor::cropRequested);
    const QPoint from = centreOf(m_editor.geometry().screenRect());
    QTest::mousePress(&m_editor, Qt::LeftButton, {}, from);
    QTest::mouseMove(&m_editor, from + QPoint(0, 10));
    QTest::mouseRelease(&m_editor, Qt::LeftButton, {}, from + QPoint(0, 10));
    const Rect moved{0, 212, 2000, 1337}; // 10 screen pixels are 25 picture pixels; 212.5 rounds to even
    EXPECT_EQ(m_editor.cropRect(), moved);
    EXPECT_EQ(m_editor.validCropRect(), moved);
    // Press, move and release together make a single request, carrying the final rectangle.
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested[0][0].value<Rect>(), moved);
}

TEST_F(CropEditorTest, WhileDraggingTheFrameShowsWhatWillBeStored)
{
    QImage white(800, 600, QImage::Format_BGR888);
    white.fill(Qt::white);
    m_editor.setBitmap(white);
    m_editor.setCropRect({200, 150, 600, 450});
    ASSERT_EQ(m_editor.geometry().screenRect(), (Rect{205, 157, 605, 457}));
    // The right edge pulled far beyond the picture: the rectangle grows and is pushed back inside.
    QTest::mousePress(&m_editor, Qt::LeftButton, {}, {602, 300});
    QTest::mouseMove(&m_editor, {1202, 300});
    // Grabbed before the button is released, so this is the frame as drawn during the drag.
    const QImage shown = m_editor.grab().toImage();
    // The crop stored below starts at (168, 126), and at 1 : 1 that is (5 + 168, 7 + 126) = (173,
    // 133) on screen. The frame inverts what lies under it, so white turns black.
    EXPECT_EQ(shown.pixel(173, 133), qRgb(0, 0, 0)) << "the inverted frame's corner where the crop will be";
    EXPECT_EQ(shown.pixel(205, 157), qRgb(255, 255, 255)) << "not where the dragged edge's rectangle started";
    QTest::mouseRelease(&m_editor, Qt::LeftButton, {}, {1202, 300});
    EXPECT_EQ(m_editor.cropRect(), (Rect{168, 126, 800, 600}));
}

TEST_F(CropEditorTest, CutOutComesFromTheFullPicture)
{
    const QString file = writeGradientJpeg(m_dir.path(), "wide.jpg", 2000, 1500);
    m_editor.setFileName(file);
    m_editor.setCropRect({300, 200, 1100, 800});
    int filtered = 0;
    // The filter only counts its calls and leaves the image alone, so the comparison with the
    // separate cropper still holds.
    m_editor.croppedBitmapFilter = [&](QImage &) { ++filtered; };
    PictureCropper build;
    build.loadFile(file);
    build.setCropRect({300, 200, 1100, 800});
    EXPECT_EQ(m_editor.croppedBitmap(true), build.croppedBitmap(true)) << "the gallery build's own cut-out";
    EXPECT_EQ(filtered, 1);
}

TEST_F(CropEditorTest, WithoutAPictureNothingIsEditedOrRequested)
{
    QFile broken(m_dir.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a JPEG");
    broken.close();
    QSignalSpy requested(&m_editor, &CropEditor::cropRequested);
    // A file that does not exist and one that cannot be decoded must both leave the editor without
    // a picture, deaf to setCropRect and to a complete drag.
    for (const QString &file : {m_dir.filePath("missing.jpg"), broken.fileName()}) {
        SCOPED_TRACE(file.toStdString());
        m_editor.setFileName(file);
        EXPECT_FALSE(m_editor.hasPicture());
        m_editor.setCropRect({10, 10, 100, 80});
        QTest::mousePress(&m_editor, Qt::LeftButton, {}, {400, 300});
        QTest::mouseMove(&m_editor, {420, 300});
        QTest::mouseRelease(&m_editor, Qt::LeftButton, {}, {420, 300});
        EXPECT_EQ(m_editor.validCropRect(), Rect());
        EXPECT_TRUE(m_editor.croppedBitmap(true).isNull());
    }
    EXPECT_EQ(requested.count(), 0);
}
