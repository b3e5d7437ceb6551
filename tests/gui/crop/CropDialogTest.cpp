/*
 * Drives the crop dialog as a user does, with keys and mouse, over a list of three pictures.
 * Opening shows an item's crop, the editor changes it on screen, and OK or a step to another
 * picture sends it out through cropRequested, while Esc leaves the item's crop as it was. A slot
 * in the fixture does the storing, so a test can switch it off and see that the dialog writes
 * nothing to the items itself. An empty Rect stands for the automatic crop. Tests begin with
 * open(), because the shortcuts need an active window.
 */
#include "crop/CropDialog.h"
#include "CropPictures.h"
#include "crop/CropEditor.h"
#include "picturelist/PictureList.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Three 1200 x 900 photos in a list, the dialog open on the first with a 16 : 9 gallery, so that the
// automatic crop is a band that can be moved up and down. The requested crops are stored as the
// main window stores them, unless a test keeps them from it.
class CropDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // pictures.
        ASSERT_TRUE(m_dir.isValid());
        QStringList paths;
        for (const char *name : {"first.jpg", "second.jpg", "third.jpg"})
            paths.append(writeGradientJpeg(m_dir.path(), QString::fromLatin1(name), 1200, 900));
        m_list.setFilePaths(paths);
        m_dialog.setPictureList(&m_list);
        // At 16 : 9 the full width of 1200 takes a height of 675, which leaves 225 of the 900 rows
        // for moving the crop.
        m_dialog.setAspect(16, 9);
        QObject::connect(&m_dialog, &CropDialog::cropRequested, [this](PictureItem *item, const Rect &crop) {
            if (m_storing)
                item->cropRect = crop;
        });
    }

    void open(int index)
    {
        // The list's current index and the dialog's picture are set to the same item, since steps
        // and the place shown in the title refer to the list.
        m_list.selection().setCurrentIndex(index);
        m_dialog.show();
        m_dialog.setCropImage(m_list.itemAt(index));
        // The step and help keys are the window's shortcuts, which act in the active window.
        m_dialog.activateWindow();
        // A fatal check in a helper ends the helper, not the test that called it; the test is
        // still marked as failed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }

    // Drags the crop on screen 10 pixels down; returns the crop this gives.
    Rect moveCropDown()
    {
        CropEditor *editor = m_dialog.editor();
        const Rect r = editor->geometry().screenRect();
        // The middle of the crop is far from its edges and handles, so the drag moves the crop and
        // does not resize it.
        const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QTest::mousePress(editor, Qt::LeftButton, {}, from);
        QTest::mouseMove(editor, from + QPoint(0, 10));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, from + QPoint(0, 10));
        // The crop is in picture pixels while the drag is in screen pixels, so callers compare
        // with this result instead of adding 10.
        return editor->validCropRect();
    }

    PictureItem *item(int index) const { return m_list.itemAt(index); }

    // A key as the keyboard gives it: to the window, which hands it to the focused control.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sending the key to the window lets focus decide who gets it. Sent to a widget, it would
        // go to that widget whatever has the focus.
        QTest::keyClick(m_dialog.windowHandle(), key, modifiers);
    }
    QWidget *focused() const { return QApplication::focusWidget(); }

    template <typename Button> Button *button(const QString &textOrHint) const
    {
        // Searches all nested children by type. The hint is compared too, because the tests find
        // the arrow button by its tool tip. Null means no match.
        for (Button *b : m_dialog.findChildren<Button *>()) {
            if (b->text() == textOrHint || b->toolTip() == textOrHint)
                return b;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    // The dialog keeps a pointer to this list. Members are destroyed in reverse order, so the list
    // must be declared before the dialog to outlive it.
    PictureList m_list;
    CropDialog m_dialog;
    // Read each time a crop is requested, so a test can clear it at any point before that.
    bool m_storing = true;
};

} // namespace

TEST_F(CropDialogTest, OkWithoutChangesRequestsTheAutomaticCrop)
{
    open(0);
    QSignalSpy requested(&m_dialog, &CropDialog::cropRequested);
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_FALSE(m_dialog.isVisible());
    // The crop on screen is the automatic one, and it is stored as an empty Rect, not as its
    // numbers.
    EXPECT_EQ(item(0)->cropRect, Rect());
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested[0][0].value<PictureItem *>(), item(0));
    EXPECT_EQ(requested[0][1].value<Rect>(), Rect());
    EXPECT_EQ(m_dialog.currentItem(), nullptr);
}

TEST_F(CropDialogTest, TheDialogOnlyRequestsCrops)
{
    m_storing = false;
    open(0);
    QSignalSpy requested(&m_dialog, &CropDialog::cropRequested);
    // This value is the one expected in the first request below, which the step to the right
    // sends. The second request comes from Return.
    const Rect moved = moveCropDown();
    QTest::keyClick(&m_dialog, Qt::Key_Right);
    moveCropDown();
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested[0][0].value<PictureItem *>(), item(0));
    EXPECT_EQ(requested[0][1].value<Rect>(), moved);
    EXPECT_EQ(requested[1][0].value<PictureItem *>(), item(1));
    EXPECT_EQ(item(0)->cropRect, Rect()) << "the owner of the list stores crops, not the dialog";
    EXPECT_EQ(item(1)->cropRect, Rect());
}

TEST_F(CropDialogTest, CropsStoredByStepsSurviveEscape)
{
    open(0);
    const Rect moved = moveCropDown();
    // Were the move to have no effect, the later comparisons would hold without proving anything.
    ASSERT_NE(moved, Rect());
    QTest::keyClick(&m_dialog, Qt::Key_Right);
    EXPECT_EQ(m_dialog.currentItem(), item(1));
    EXPECT_EQ(m_dialog.editor()->fileName(), item(1)->fileName);
    EXPECT_EQ(item(0)->cropRect, moved);

    // This second edit is there to be lost: Esc follows without a step or OK.
    moveCropDown();
    QTest::keyClick(&m_dialog, Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(item(0)->cropRect, moved);
    EXPECT_EQ(item(1)->cropRect, Rect()) << "the picture on screen at Esc keeps what it had";
}

TEST_F(CropDialogTest, StepsWrapAroundTheList)
{
    const struct {
        const char *what;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {"Left on the first goes to the last", 0, Qt::Key_Left, 2},
        {"Down is previous too", 1, Qt::Key_Down, 0},
        {"Up is next", 0, Qt::Key_Up, 1},
        {"Right on the last goes to the first", 2, Qt::Key_Right, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the dialog anew at its own starting picture, so the cases do not depend
        // on one another.
        open(c.from);
        QTest::keyClick(&m_dialog, c.key);
        EXPECT_EQ(m_dialog.currentItem(), item(c.to));
        EXPECT_EQ(m_dialog.editor()->fileName(), item(c.to)->fileName);
    }
    open(2);
    QToolButton *next = button<QToolButton>(QStringLiteral("次の画像(→)"));
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(m_dialog.currentItem(), item(0));
}

TEST_F(CropDialogTest, StoredCropsThePictureCannotShow)
{
    // A missing file: nothing on screen, and what the item had stays.
    item(1)->fileName = m_dir.filePath("gone.jpg");
    // 160 x 90 has the gallery's shape, so the missing file is the only reason why this crop
    // cannot be shown.
    item(1)->cropRect = {10, 10, 170, 100};
    open(1);
    EXPECT_FALSE(m_dialog.editor()->hasPicture());
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_EQ(item(1)->cropRect, (Rect{10, 10, 170, 100}));

    // A crop from before the file was replaced by a smaller picture: the automatic crop is shown, and
    // OK stores what was shown.
    item(0)->cropRect = {1500, 1000, 2500, 1562};
    // The stored crop starts at x = 1500 and y = 1000, beyond a picture of 1200 x 900, so no part
    // of it can be kept.
    open(0);
    EXPECT_EQ(m_dialog.editor()->cropRect(), m_dialog.editor()->autoCropRect());
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_EQ(item(0)->cropRect, Rect());
}

TEST_F(CropDialogTest, ResetShowsTheAutomaticCropAndF1AsksForHelp)
{
    // Full width and 675 high like the automatic crop, but 12 rows higher than its top at 112, so
    // the reset makes a visible difference.
    const Rect earlier{0, 100, 1200, 775};
    item(0)->cropRect = earlier;
    open(0);
    ASSERT_EQ(m_dialog.editor()->cropRect(), earlier);
    QPushButton *reset = button<QPushButton>(QStringLiteral("範囲を初期化"));
    ASSERT_NE(reset, nullptr);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(m_dialog.editor()->cropRect(), m_dialog.editor()->autoCropRect());
    EXPECT_EQ(item(0)->cropRect, earlier) << "nothing is stored before OK or a step";

    QSignalSpy help(&m_dialog, &CropDialog::helpRequested);
    QTest::keyClick(&m_dialog, Qt::Key_F1);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help[0][0].toString(), QStringLiteral("tutorial03.html"));
}

TEST_F(CropDialogTest, TitleNamesThePictureAndItsPlaceInTheList)
{
    open(1);
    // The title counts from 1, so index 1 is shown as 2 of 3.
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("画像範囲の指定 — second.jpg (2 / 3)"));
    QTest::keyClick(&m_dialog, Qt::Key_Right);
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("画像範囲の指定 — third.jpg (3 / 3)"));
    // With no picture the title falls back to its fixed part, without a name or a place left over
    // from the last one.
    m_dialog.setCropImage(nullptr);
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("画像範囲の指定"));
}

TEST_F(CropDialogTest, TheCropInNumbersStandsUnderThePicture)
{
    open(0);
    const auto *readout = m_dialog.findChild<QLabel *>("cropReadout");
    ASSERT_TRUE(readout);
    // The top is (900 - 675) / 2 = 112.5, cut to 112. Numbers are padded to four places, so the
    // text keeps its width while the crop changes.
    EXPECT_EQ(readout->text(), QStringLiteral("(   0, 112)-(w:1200,h: 675)"));
    EXPECT_GT(readout->y(), m_dialog.editor()->y() + m_dialog.editor()->height() - 1) << "not over the photo";
    EXPECT_EQ(m_dialog.editor()->accessibleDescription(), readout->text());
    CropEditor *editor = m_dialog.editor();
    const Rect r = editor->geometry().screenRect();
    const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    QTest::mousePress(editor, Qt::LeftButton, {}, from);
    QTest::mouseMove(editor, from + QPoint(0, 20));
    // During a drag the pending crop changes while cropRect() keeps the old value until the
    // release. The readout must show the pending one.
    EXPECT_EQ(readout->text(), CropEditor::cropText(editor->geometry().pendingCropRect())) << "it follows a drag";
    EXPECT_NE(readout->text(), CropEditor::cropText(editor->cropRect()));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, from + QPoint(0, 20));
}

TEST_F(CropDialogTest, EverythingByKeyboard)
{
    // With storing off, the requests are the only record of the edits, and the items stay as they
    // were when the test steps back.
    m_storing = false;
    open(0);
    QSignalSpy requested(&m_dialog, &CropDialog::cropRequested);
    auto *ok = button<QPushButton>(QStringLiteral("OK"));
    ASSERT_TRUE(ok->hasFocus()) << "the dialog opens on OK";
    const Rect before = m_dialog.editor()->cropRect();

    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), m_dialog.editor()) << "after キャンセル comes the editor";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The same keys step through the list when another control has the focus; the editor takes
    // them first.
    EXPECT_EQ(m_dialog.currentItem(), item(0)) << "the arrows edit the crop here, they do not step";
    const Rect moved = m_dialog.editor()->cropRect();
    EXPECT_GT(moved.top, before.top);
    EXPECT_EQ(rectHeight(moved), rectHeight(before));
    press(Qt::Key_Left, Qt::ShiftModifier);
    const Rect shrunk = m_dialog.editor()->cropRect();
    EXPECT_LT(rectWidth(shrunk), rectWidth(moved)) << "Shift with the arrows resizes";
    EXPECT_LT(rectHeight(shrunk), rectHeight(moved)) << "in proportion";
    // The left edge stays in place, so Shift with Left pulls in the right side.
    EXPECT_EQ(shrunk.left, moved.left);

    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), button<QToolButton>(QStringLiteral("次の画像(→)")));
    press(Qt::Key_Space);
    EXPECT_EQ(m_dialog.currentItem(), item(1)) << "the next button by Space";
    ASSERT_GE(requested.count(), 1);
    // The last request is read, since the check above allows more than one.
    EXPECT_EQ(requested.last()[1].value<Rect>(), shrunk) << "the edited crop was requested on the step";
    press(Qt::Key_Left);
    EXPECT_EQ(m_dialog.currentItem(), item(0)) << "away from the editor the arrows step";
    press(Qt::Key_Return);
    EXPECT_FALSE(m_dialog.isVisible()) << "Enter is OK";
    // Being hidden is not enough, because Esc hides the dialog as well; the result tells the two
    // apart.
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

TEST_F(CropDialogTest, EdgesAreCaughtBesideTheirLine)
{
    open(0);
    CropEditor *editor = m_dialog.editor();
    const Rect r = editor->geometry().screenRect();
    const int middle = (r.top + r.bottom) / 2;
    const Rect before = editor->cropRect();
    // A press just left of the crop's right edge line would be inside; this one is beside it, outside.
    const QPoint beside(r.right - 1 + CropEditor::grabReach, middle);
    QTest::mousePress(editor, Qt::LeftButton, {}, beside);
    QTest::mouseMove(editor, beside - QPoint(40, 0));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, beside - QPoint(40, 0));
    // Had the press missed the edge, the width would be unchanged, and had it moved the whole
    // crop, the left side would differ.
    EXPECT_LT(rectWidth(editor->cropRect()), rectWidth(before)) << "the right edge was taken and pulled in";
    EXPECT_EQ(editor->cropRect().left, before.left);
    // The edge can be caught from both sides of its line, hence twice the reach.
    EXPECT_GE(2 * CropEditor::grabReach, 12) << "at least 12 pixels to catch";
}

// At the screen's pixel ratio (the suite also runs at 200 %): a handle is 8 device-independent
// pixels square, drawn in pure black and white, not scaled up from a smaller picture.
TEST_F(CropDialogTest, HandlesAreSharpAtTheScreensScale)
{
    open(0);
    CropEditor *editor = m_dialog.editor();
    const qreal scale = editor->devicePixelRatioF();
    const QImage shown = editor->grab().toImage();
    // The grab has to be in physical pixels; a picture in device-independent size would make the
    // measurements below meaningless.
    ASSERT_EQ(shown.width(), qRound(editor->width() * scale));
    const Rect r = editor->geometry().screenRect();
    // The handle sits in the middle of the top edge. Screen coordinates are device-independent and
    // are multiplied by the scale to find it in the grab.
    const QPoint handle(qRound((r.left + r.right) / 2 * scale), qRound(r.top * scale));
    QRect black;
    // A reach of 12 is larger than the 8-pixel handle, so a handle drawn too big or out of place
    // shows up in the measured size instead of being cut off.
    const int reach = qRound(12 * scale);
    for (int y = handle.y() - reach; y <= handle.y() + reach; ++y) {
        for (int x = handle.x() - reach; x <= handle.x() + reach; ++x) {
            if (shown.valid(x, y) && (shown.pixel(x, y) & 0xFFFFFF) == 0)
                black |= QRect(x, y, 1, 1);
        }
    }
    // At 200 % the box must be 16 pixels square. A blurred border would leave fewer pure black
    // pixels and so a smaller box.
    EXPECT_EQ(black.size(), QSize(qRound(8 * scale), qRound(8 * scale))) << "the handle at the top";
    for (int y = black.top(); y <= black.bottom(); ++y) {
        for (int x = black.left(); x <= black.right(); ++x) {
            // Any grey or tinted pixel inside the box would come from smoothing or scaling.
            const QRgb px = shown.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(px == 0 || px == 0xFFFFFF) << "no blurred edge at " << x << "," << y;
        }
    }
}
