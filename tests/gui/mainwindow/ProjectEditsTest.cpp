// The project's edits on the real window: a turn, a crop made in the crop dialog, a delete and a
// title typed into the details panel are steps that Ctrl+Z takes back in reverse order and
// Ctrl+Shift+Z and Ctrl+Y make again; the menu names the step, and the modified mark follows the
// state the project was saved in.
#include "ShellFixture.h"

#include "DialogDriver.h"
#include "ThumbnailFixtures.h"

#include "mainwindow/MakePage.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"
#include "mainwindow/ProjectCommands.h"
#include "mainwindow/ProjectEdits.h"

#include "crop/CropDialog.h"
#include "crop/CropEditor.h"
#include "details/PictureDetailsPanel.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives each test a started, active main window and short helpers for clicking pictures, sending
// shortcuts and running the dialogs. The helpers act through the widgets where they can, so that
// focus, shortcuts and menu texts are tested along with the edits. A dialog takes the activation
// away, so activate() must be called after one before any further shortcut is pressed.
class ProjectEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = f.start();
        ASSERT_TRUE(activate());
    }

    // The window active again after a dialog, so that its shortcuts work.
    bool activate()
    {
        w->activateWindow();
        // Activation is confirmed by the window system through events, so it is awaited for up to
        // 5 seconds and not assumed.
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }, 5000);
    }
    PictureList &list() { return w->session().pictures(); }
    ThumbnailGrid *grid() { return w->picturePage()->grid(); }
    QLineEdit *titleEdit() { return w->picturePage()->details()->titleEdit(); }
    QAction *undo() { return w->projectEdits()->undoAction(); }
    QAction *redo() { return w->projectEdits()->redoAction(); }
    void click(int index)
    {
        // cellRect is relative to the whole grid and the click to the visible part, so the scroll
        // position is taken off: a centre at y 700 with the grid scrolled by 500 is clicked at y
        // 200.
        const QPoint centre = grid()->gridGeometry().cellRect(index).center() - QPoint(0, grid()->position());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(w.get(), key, modifiers);
    }
    QString names()
    {
        QStringList result;
        for (int i = 0; i < list().count(); ++i)
            result << QFileInfo(list().fileNameAt(i)).completeBaseName();
        return result.join(u' ');
    }
    // Pictures twice as wide for their height as the gallery's, so that the crop can move sideways.
    QStringList widePictures(const QStringList &names)
    {
        const GallerySettings &gallery = w->session().gallery();
        // Half the width over a quarter of the height doubles the proportion: a gallery of 800 x
        // 600 gives pictures of 400 x 150. The lower limits keep very small gallery sizes from
        // giving a picture too tiny to drag in.
        const QSize size(std::max(gallery.imageWidth / 2, 40), std::max(gallery.imageHeight / 4, 10));
        const QString folder = QDir(f.home()).filePath("wide");
        QDir().mkpath(folder);
        return writeSolidJpegs(folder, names, Qt::darkCyan, size);
    }
    // The crop dialog on the current picture: the crop dragged 10 pixels to the left, then OK.
    Rect cropInTheDialog()
    {
        Rect cropped;
        DialogDriver<CropDialog> driver([&cropped](CropDialog *dialog) {
            CropEditor *editor = dialog->editor();
            // The picture is loaded in the background, and the crop's place on the screen is only
            // meaningful once it is there.
            EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->hasPicture(); }, 10000));
            const Rect r = editor->geometry().screenRect();
            // The drag starts in the middle of the crop, away from its borders, so that the crop
            // is moved and keeps its size.
            const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            QTest::mousePress(editor, Qt::LeftButton, {}, from);
            QTest::mouseMove(editor, from - QPoint(10, 0));
            QTest::mouseRelease(editor, Qt::LeftButton, {}, from - QPoint(10, 0));
            cropped = editor->validCropRect();
            dialog->accept();
        });
        // The trigger returns only after the dialog has closed, so the callback has filled the
        // rectangle by the time it is returned.
        w->pictureCommands()->cropAction()->trigger();
        EXPECT_EQ(driver.count, 1);
        return cropped;
    }
    QByteArray saveAs(const QString &path)
    {
        // This goes through the plain save action, which asks for a file only while the project
        // has no path yet. It therefore works once per test; later saves are made with Ctrl+S.
        DialogDriver<QFileDialog> save([&path](QFileDialog *dialog) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w->projectCommands()->saveAction()->trigger();
        EXPECT_EQ(save.count, 1);
        EXPECT_TRUE(activate());
        return bytesOf(path);
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, so a caller comparing contents should
        // first check that they are not empty, or two failed reads would look equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the window because members are destroyed in reverse order: the window goes
    // first, while the fixture it was started from still exists.
    ShellFixture f;
    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(ProjectEditsTest, FourEditsAreUndoneInReverseOrderAndRedoneAndTheSavedStateIsNotModified)
{
    list().setFilePaths(widePictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    // The items are held by pointer because positions shift: after the third picture is deleted,
    // the fourth is at index 2. The pointer to c also shows later that undo puts back the same
    // object and not a copy.
    PictureItem *const a = list().itemAt(0);
    PictureItem *const b = list().itemAt(1);
    PictureItem *const c = list().itemAt(2);
    PictureItem *const d = list().itemAt(3);
    const QString project = f.folders().documentDir() + "edits.zel";
    const QByteArray saved = saveAs(project);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "元に戻す(&U)");

    click(0);
    press(Qt::Key_R);
    EXPECT_EQ(a->userAngle, 90);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(undo()->text(), "元に戻す(&U): 右回転");
    click(1);
    const Rect cropped = cropInTheDialog();
    ASSERT_TRUE(activate());
    ASSERT_NE(cropped, Rect()) << "the crop moved";
    EXPECT_EQ(b->cropRect, cropped);
    EXPECT_EQ(undo()->text(), "元に戻す(&U): 画像切抜き");
    click(2);
    press(Qt::Key_D);
    EXPECT_EQ(names(), "a b d");
    EXPECT_EQ(undo()->text(), "元に戻す(&U): 削除");
    click(2);
    // The title is typed and Alt+Return moves the focus back to the list, but the text is not
    // stored as a step yet. The first Ctrl+Z must take this pending text back and leave the delete
    // as the next step to undo.
    titleEdit()->setFocus();
    titleEdit()->selectAll();
    QTest::keyClicks(titleEdit(), "Harbour");
    QTest::keyClick(titleEdit(), Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(grid()->hasFocus()) << "back in the list, where Ctrl+Z is the window's";

    // One row for each Ctrl+Z, newest edit first. The undo text is what the menu offers after that
    // key, which is the edit before the one just undone; after the last it names nothing.
    const struct {
        const char *undone;
        std::function<bool()> restored;
        const char *undoText;
    } undos[] = {
        {"the title, typed but not yet stored", [&] { return d->text.title == "d" && titleEdit()->text() == "d"; },
         "元に戻す(&U): 削除"},
        {"the delete", [&] { return names() == "a b c d" && list().itemAt(2) == c; }, "元に戻す(&U): 画像切抜き"},
        {"the crop", [&] { return b->cropRect == Rect(); }, "元に戻す(&U): 右回転"},
        {"the turn", [&] { return a->userAngle == 0; }, "元に戻す(&U)"},
    };
    for (const auto &step : undos) {
        SCOPED_TRACE(step.undone);
        press(Qt::Key_Z);
        EXPECT_TRUE(step.restored());
        EXPECT_EQ(undo()->text(), QString::fromUtf8(step.undoText));
    }
    EXPECT_EQ(redo()->text(), "やり直す(&Y): 右回転");
    EXPECT_FALSE(w->isWindowModified()) << "everything undone is the state saved";
    press(Qt::Key_S);
    EXPECT_EQ(bytesOf(project), saved) << "and saves as it was";

    // Four presses, since the title that was pending when it was undone has to come back as a step
    // of its own, like the other three.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(a->userAngle, 90);
    EXPECT_EQ(b->cropRect, cropped);
    EXPECT_EQ(names(), "a b d");
    EXPECT_EQ(d->text.title, "Harbour");
    EXPECT_EQ(titleEdit()->text(), "Harbour") << "the details show the selection as it is again";
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_TRUE(w->isWindowModified());

    // This save moves the unmodified state to the end of the steps, so now undoing marks the
    // window and redoing clears the mark, the reverse of the first half.
    press(Qt::Key_S);
    EXPECT_FALSE(w->isWindowModified());
    press(Qt::Key_Z);
    EXPECT_TRUE(w->isWindowModified()) << "one step before the saved state";
    EXPECT_EQ(d->text.title, "d");
    press(Qt::Key_Y);
    EXPECT_FALSE(w->isWindowModified()) << "back at the saved state";
    EXPECT_EQ(d->text.title, "Harbour");
}

TEST_F(ProjectEditsTest, FieldsTheProjectTakesOnSavingMarkTheWindowUntilItIsSaved)
{
    // The default title comes from the file name, here "a", which is why typing "!" below ends in
    // "a!".
    list().setFilePaths(widePictures({"a"}));
    const QString project = f.folders().documentDir() + "fields.zel";
    ASSERT_FALSE(saveAs(project).isEmpty());
    ASSERT_FALSE(w->isWindowModified());

    QTest::keyClicks(w->makePage()->title(), "Harbour");
    EXPECT_TRUE(w->isWindowModified()) << "a make page field";
    press(Qt::Key_S);
    EXPECT_FALSE(w->isWindowModified()) << "saved, though no step was made";

    click(0);
    EXPECT_FALSE(w->isWindowModified()) << "showing the details changes nothing";
    QTest::keyClicks(titleEdit(), "!");
    EXPECT_TRUE(w->isWindowModified()) << "a details field not stored yet";
    // Saving has to store the text still pending in the details panel first; otherwise the mark
    // would go while the title in the list stayed "a".
    press(Qt::Key_S);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(list().itemAt(0)->text.title, "a!");
}
