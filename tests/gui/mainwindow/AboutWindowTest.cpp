/*
 * Checks an about window in two ways: which input closes it, and what its picture looks like. In
 * both tests init comes first and prepares the window; the first then shows it and sends real key
 * and mouse events, while the second reads the finished picture without showing it.
 */
#include "mainwindow/AboutWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Nothing is put between the folder and the name, so ZEL_RSC_DIR has to bring its own final
// separator.
const QString backgroundFile = ZEL_RSC_DIR "about.png";

} // namespace

TEST(AboutWindow, ClosesOnClickAndOnEnterEscSpaceAndLetters)
{
    AboutWindow about(backgroundFile, "1.2.3");
    const struct {
        Qt::Key key;
        bool closes;
    } keys[] = {{Qt::Key_Q, true},     {Qt::Key_A, true},      {Qt::Key_Z, true},     {Qt::Key_Return, true},
                {Qt::Key_Enter, true}, {Qt::Key_Escape, true}, {Qt::Key_Space, true}, {Qt::Key_5, false},
                {Qt::Key_F1, false},   {Qt::Key_Shift, false}, {Qt::Key_Left, false}};
    for (const auto &k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        about.init();
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, k.key);
        EXPECT_EQ(about.isVisible(), !k.closes);
        // A key that does not close the window leaves it open, so it is hidden here to let the
        // next key start from the same state.
        about.hide();
    }
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(275, 140));
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutWindow, PictureIsTheBackgroundWithTheTexts)
{
    AboutWindow about(backgroundFile, "1.2.3");
    about.init();
    // Brought to a fixed format so that pixels taken from both images compare alike.
    const QImage background = QImage(backgroundFile).convertToFormat(QImage::Format_RGB32);
    const QImage &picture = about.picture();
    ASSERT_EQ(picture.size(), QSize(550, 275));
    EXPECT_EQ(about.size(), QSize(550, 275));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    // White text stands in each of the three places; the shadow itself is the renderer's own test.
    const QRect areas[] = {QRect(30, 70, 400, 60), QRect(36, 130, 100, 30), QRect(36, 220, 480, 30)};
    for (const QRect &area : areas) {
        SCOPED_TRACE(area.y());
        int white = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = picture.pixelColor(x, y);
                // Adds 1 for each nearly white pixel. The limit of 240 instead of 255 also accepts
                // the slightly darker pixels at smoothed letter edges.
                white += p.red() > 240 && p.green() > 240 && p.blue() > 240;
            }
        }
        EXPECT_GT(white, 20);
    }
    EXPECT_EQ(picture.pixelColor(540, 10), background.pixelColor(540, 10)) << "away from the texts";
}
