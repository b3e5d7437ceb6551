#include "crop/CropDialog.h"
#include "CropPictures.h"
#include "crop/CropEditor.h"
#include "picturelist/PictureList.h"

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
        ASSERT_TRUE(m_dir.isValid());
        QStringList paths;
        for (const char *name : {"first.jpg", "second.jpg", "third.jpg"})
            paths.append(writeGradientJpeg(m_dir.path(), QString::fromLatin1(name), 1200, 900));
        m_list.setFilePaths(paths);
        m_dialog.setPictureList(&m_list);
        m_dialog.setAspect(16, 9);
        QObject::connect(&m_dialog, &CropDialog::cropRequested, [this](PictureItem *item, const Rect &crop) {
            if (m_storing)
                item->cropRect = crop;
        });
    }

    void open(int index)
    {
        m_list.selection().setCurrentIndex(index);
        m_dialog.show();
        m_dialog.setCropImage(m_list.itemAt(index));
        // The step and help keys are the window's shortcuts, which act in the active window.
        m_dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }

    // Drags the crop on screen 10 pixels down; returns the crop this gives.
    Rect moveCropDown()
    {
        CropEditor *editor = m_dialog.editor();
        const Rect r = editor->geometry().screenRect();
        const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QTest::mousePress(editor, Qt::LeftButton, {}, from);
        QTest::mouseMove(editor, from + QPoint(0, 10));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, from + QPoint(0, 10));
        return editor->validCropRect();
    }

    PictureItem *item(int index) const { return m_list.itemAt(index); }

    template <typename Button> Button *button(const QString &textOrHint) const
    {
        for (Button *b : m_dialog.findChildren<Button *>()) {
            if (b->text() == textOrHint || b->toolTip() == textOrHint)
                return b;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    PictureList m_list;
    CropDialog m_dialog;
    bool m_storing = true;
};

} // namespace

TEST_F(CropDialogTest, OkWithoutChangesRequestsTheAutomaticCrop)
{
    open(0);
    QSignalSpy requested(&m_dialog, &CropDialog::cropRequested);
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_FALSE(m_dialog.isVisible());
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
    ASSERT_NE(moved, Rect());
    QTest::keyClick(&m_dialog, Qt::Key_Right);
    EXPECT_EQ(m_dialog.currentItem(), item(1));
    EXPECT_EQ(m_dialog.editor()->fileName(), item(1)->fileName);
    EXPECT_EQ(item(0)->cropRect, moved);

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
    item(1)->cropRect = {10, 10, 170, 100};
    open(1);
    EXPECT_FALSE(m_dialog.editor()->hasPicture());
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_EQ(item(1)->cropRect, (Rect{10, 10, 170, 100}));

    // A crop from before the file was replaced by a smaller picture: the automatic crop is shown, and
    // OK stores what was shown.
    item(0)->cropRect = {1500, 1000, 2500, 1562};
    open(0);
    EXPECT_EQ(m_dialog.editor()->cropRect(), m_dialog.editor()->autoCropRect());
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_EQ(item(0)->cropRect, Rect());
}

TEST_F(CropDialogTest, ResetShowsTheAutomaticCropAndF1AsksForHelp)
{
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
