/*
 * Checks message boxes in two parts: the arithmetic that places a box over its window, on bare
 * rectangles, and then showMsg over a real window. There a MessageBoxAnswerer is set up first with
 * the button to give, and afterwards holds what the box showed. The answerer has to exist before
 * the showMsg call, which returns the chosen button.
 */
#include "ShellFixture.h"

#include "mainwindow/MessageBoxes.h"

#include "build/MessageCatalogue.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(MessageBoxes, PlacedOverTheWindowRoundingTowardZero)
{
    // The box counts as 375 by 140. For the small window, (300 - 375) / 2 is -37.5, cut to -37,
    // and 10 - 37 gives -27; flooring would give -28.
    const struct {
        const char *what;
        QRect window;
        QPoint expected;
    } cases[] = {
        {"a window of the box's size: its corner", QRect(0, 0, 375, 140), QPoint(0, 0)},
        {"centred over a large window", QRect(100, 50, 800, 600), QPoint(312, 280)},
        {"one pixel smaller rounds toward zero", QRect(10, 10, 374, 139), QPoint(10, 10)},
        {"a small window: the box overhangs it", QRect(10, 10, 300, 100), QPoint(-27, -10)},
        {"on a screen left of the primary", QRect(-1000, 0, 600, 400), QPoint(-888, 130)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(messageBoxTopLeft(c.window), c.expected);
    }
}

TEST(MessageBoxes, CatalogueMessageShownAsPlainTextAtTheWindowsCorner)
{
    // The window has the box's own size, so the centring offset is zero and the expected place is
    // simply its corner.
    QWidget window;
    window.setGeometry(100, 80, 375, 140);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    const auto result =
        showMsg(&window, Msg::OutputFolderNotCreated, {"/out/<b>x</b>"}, MessageKind::Error, QMessageBox::Ok);
    EXPECT_EQ(result, QMessageBox::Ok);
    ASSERT_EQ(answerer.count, 1);
    // The offscreen platform draws a 2-pixel frame and shifts a frame position by it once more.
    const QPoint corner = window.frameGeometry().topLeft();
    // Zero where the platform draws no frame; both accepted positions are then the same.
    const QPoint emulatedFrame = window.geometry().topLeft() - corner;
    EXPECT_TRUE(answerer.position == corner || answerer.position == corner + emulatedFrame)
        << answerer.position.x() << "," << answerer.position.y();
    EXPECT_EQ(answerer.title, messageText(Msg::ProductName));
    EXPECT_EQ(answerer.text,
              "出力先フォルダ:\n/out/<b>x</b>\nが作成できません。出力先フォルダを指定し直してください。");
    EXPECT_EQ(answerer.format, Qt::PlainText);
    EXPECT_EQ(answerer.icon, QMessageBox::Critical);

    MessageBoxAnswerer cancel(QMessageBox::Cancel);
    EXPECT_EQ(showMsg(&window, Msg::SaveCurrentProject, {}, MessageKind::Confirmation,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
              QMessageBox::Cancel);
    EXPECT_EQ(cancel.icon, QMessageBox::Question);
}
