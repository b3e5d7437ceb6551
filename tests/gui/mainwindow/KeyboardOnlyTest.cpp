// The whole editing job by keyboard alone, as a user without a mouse does it: every key goes to the
// widget that has the focus, and no mouse event reaches the program.
#include "DialogDriver.h"
#include "ShellFixture.h"
#include "ThumbnailFixtures.h"

#include "base/RegularFile.h"
#include "color/ColorButton.h"
#include "crop/CropDialog.h"
#include "mainwindow/PicturePage.h"
#include "settings/DesignDialog.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the mouse presses and releases that reach any object of the program.
class MouseWatch : public QObject {
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)
            ++events;
        return QObject::eventFilter(watched, event);
    }
};

// The key goes where a real key would: to the active window, which hands it to an open popup or to
// its focused control.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *window = QApplication::activeWindow();
    ASSERT_TRUE(window && QApplication::focusWidget()) << "a window is active and some control has the focus";
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    QApplication::processEvents();
}

void typeText(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), c.toLatin1());
}

// The offscreen platform activates a window (a dialog as it opens, the main window after it) only
// when asked, as a window manager does by itself.
bool activated(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 5000);
}

// Tab until the focus is on a widget that passes the test; false after a full round without one.
template <typename Test> bool tabTo(Test test)
{
    for (int i = 0; i < 300; ++i) {
        if (test(QApplication::focusWidget()))
            return true;
        type(Qt::Key_Tab);
    }
    return false;
}

QByteArray bytesOf(const QString &path)
{
    return readFileHead(path, 64 << 20);
}

} // namespace

TEST(KeyboardOnly, TitleTurnCropDesignColourAndSaveWithoutTheMouse)
{
    ShellFixture f;
    const QString folder = QDir(f.home()).filePath("photos");
    QDir().mkpath(folder);
    const QString project = f.makeProject("keys.zel");
    {
        // The project the program starts with: three pictures, saved by the program itself (the box
        // about a project without pictures answered first).
        MessageBoxAnswerer ok(QMessageBox::Ok);
        std::unique_ptr<MainWindow> first = f.start({"zelHTML5Gallery", project});
        first->session().pictures().setFilePaths(writeSolidJpegs(folder, {"a.jpg", "b.jpg", "c.jpg"}, Qt::darkCyan));
        ASSERT_TRUE(first->session().save());
        ASSERT_TRUE(waitForThumbnails(*first));
    }
    std::unique_ptr<MainWindow> w = f.start({"zelHTML5Gallery", project});
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    PictureList &list = w->session().pictures();
    ASSERT_EQ(list.count(), 3);
    MouseWatch mouse;

    ASSERT_EQ(QApplication::focusWidget(), w->picturePage()->grid()) << "the grid has the focus once a project opens";
    type(Qt::Key_Right);
    ASSERT_TRUE(list.itemAt(0)->selected) << "the first key selects the picture the focus is on";
    type(Qt::Key_Right);
    ASSERT_TRUE(list.itemAt(1)->selected) << "the second picture";
    type(Qt::Key_Tab);
    type(Qt::Key_End); // Tab selects the field's text, as everywhere
    typeText(" at dusk");
    type(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(list.itemAt(1)->userAngle, 90);
    EXPECT_EQ(list.itemAt(1)->text.title, "b at dusk");

    type(Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->picturePage()->grid()) << "Alt+Enter leads back to the grid";
    DialogDriver<CropDialog> crop([](CropDialog *dialog) {
        EXPECT_TRUE(activated(dialog));
        EXPECT_TRUE(dialog->windowTitle().contains("(2 / 3)")) << dialog->windowTitle().toStdString();
        type(Qt::Key_Escape);
    });
    type(Qt::Key_Space);
    EXPECT_EQ(crop.count, 1) << "Space opens the crop dialog, Esc closes it";
    ASSERT_TRUE(activated(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->picturePage()->grid()) << "the focus is back where it was";

    type(Qt::Key_S, Qt::ControlModifier);
    const QByteArray beforeDesign = bytesOf(project);
    ASSERT_FALSE(beforeDesign.isEmpty());
    QRgb picked = 0;
    QRgb was = 0;
    DialogDriver<DesignDialog> design([&](DesignDialog *dialog) {
        EXPECT_TRUE(activated(dialog));
        ColorButton *button = nullptr;
        const auto isColorButton = [&](QWidget *w) { return (button = qobject_cast<ColorButton *>(w)) != nullptr; };
        // The colour buttons are on the detail page: Ctrl+Tab turns the pages.
        for (int page = 0; page < 4 && !tabTo(isColorButton); ++page)
            type(Qt::Key_Tab, Qt::ControlModifier);
        if (!button) {
            ADD_FAILURE() << "no colour button takes the focus";
            dialog->reject();
            return;
        }
        was = button->color();
        type(Qt::Key_Space);
        type(Qt::Key_Right);
        type(Qt::Key_Down);
        type(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([] { return ColorButton::buttonWithOpenPopup() == nullptr; }, 5000));
        picked = button->color();
        if (!tabTo([](QWidget *w) {
                const auto *ok = qobject_cast<QPushButton *>(w);
                return ok && ok->text() == "OK";
            })) {
            ADD_FAILURE() << "OK is not in the Tab order";
            dialog->reject();
            return;
        }
        type(Qt::Key_Space);
    });
    type(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(design.count, 1);
    EXPECT_NE(picked, was) << "the arrow keys and Enter picked another colour";
    ASSERT_TRUE(activated(w.get()));
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(bytesOf(project) != beforeDesign) << "the new colour was saved";
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(mouse.events, 0) << "not one mouse event";
    ASSERT_TRUE(waitForThumbnails(*w));
}
