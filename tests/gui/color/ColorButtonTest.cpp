/*
 * Drives the colour button and the panel it opens, mostly with simulated mouse and key events. Two
 * small windows serve as the stage: one places two buttons at fixed positions, the other lays out
 * a form with labels and a Tab order. A test opens a panel, acts on it, waits for popupClosed and
 * then reads the colour the button holds, because closing finishes only through the event loop.
 * Only one panel can be open at a time and the palette choice is shared by buttons, so the tests
 * close what they open and put shared state back.
 */
#include "color/ColorButton.h"
#include "color/ColorPanel.h"
#include "color/ColorPickerForm.h"
#include "color/ColorPopup.h"
#include "color/ContrastRatio.h"
#include "color/HexColorEdit.h"
#include "style/AppStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A shown window with two colour buttons, so that positions on the screen mean something.
struct ButtonWindow {
    // Declared before the buttons, because their initialisers pass its address as parent. As their
    // parent it also deletes them.
    QWidget window;
    ColorButton *first = new ColorButton(&window);
    ColorButton *second = new ColorButton(&window);

    ButtonWindow()
    {
        window.resize(600, 500);
        first->setGeometry(40, 40, 24, 20);
        second->setGeometry(40, 400, 24, 20);
        // This colour and the opacity 70 are the values that later tests expect to find after a
        // cancelled choice.
        first->setColor(qRgb(0x11, 0x22, 0x33));
        first->setAlpha(70);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    ~ButtonWindow()
    {
        // A test that failed halfway may leave a panel open; it must not leak into the next one.
        if (ColorPopup *open =
                ColorButton::buttonWithOpenPopup() ? ColorButton::buttonWithOpenPopup()->popup() : nullptr)
            open->close();
        // Lets queued closing work run while the window and its buttons still exist.
        QApplication::processEvents();
        // Nor may a button a case left held.
        for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton}) {
            // The release goes to a corner of the window away from both buttons, so it cannot
            // count as a click on one of them.
            if (QGuiApplication::mouseButtons() & held)
                QTest::mouseRelease(&window, held, {}, QPoint(1, 1));
        }
    }

    // Opens the first button's panel with a press that is still held.
    ColorPopup *pressOpen()
    {
        // The button opens its panel on the press already. The caller must send the release
        // itself, since where it lands decides what the panel does.
        QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
        return first->popup();
    }
    ColorPopup *clickOpen()
    {
        ColorPopup *popup = pressOpen();
        // The release is sent to the panel, which receives the mouse while it is open, at the
        // point where the button's centre lies in the panel's coordinates.
        QTest::mouseRelease(popup, Qt::LeftButton, {},
                            popup->mapFromGlobal(first->mapToGlobal(first->rect().center())));
        return popup;
    }
};

// Waits up to two seconds for the button's popupClosed. It sees only a signal sent after this
// call, so a test that runs events in between needs a spy of its own.
bool waitClosed(ColorButton *button)
{
    QSignalSpy closed(button, &ColorButton::popupClosed);
    return !closed.isEmpty() || closed.wait(2000);
}

// Runs act on the next modal window once it is shown (it is shown inside a nested event loop).
void whenModalShown(const std::function<void(QWidget *)> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    // The slot keeps its own copy of act, because this function returns before the timer fires.
    // Whatever act refers to must live until the modal window has been handled.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before act runs: act may handle events itself, and a running timer would
            // then call it a second time.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

// The result is in the panel's coordinates; events sent to the popup need it mapped first.
QPoint cellCentre(const ColorPanel *panel, int index)
{
    return panel->gridLayout().cellRect(index).center();
}

// A form as the design dialog builds it: a text field, then two labelled colour buttons, and a
// push button at the bottom, clear of the panels.
struct FormWindow {
    QWidget window;
    // The controls start without a parent. Adding them to the layouts below makes the window their
    // parent and owner.
    QLineEdit *field = new QLineEdit;
    ColorButton *text = new ColorButton;
    ColorButton *shadow = new ColorButton;
    QPushButton *push = new QPushButton(QStringLiteral("OK"));

    FormWindow()
    {
        auto *column = new QVBoxLayout(&window);
        auto *rows = new QFormLayout;
        rows->addRow(QStringLiteral("名前"), field);
        rows->addRow(QStringLiteral("文字色"), text);
        rows->addRow(QStringLiteral("文字影"), shadow);
        column->addLayout(rows);
        column->addStretch();
        column->addWidget(push);
        text->setColor(qRgb(0x11, 0x22, 0x33));
        shadow->setUsesAlpha(true);
        // The last two digits are the opacity in percent, written in hexadecimal: 46 is 70.
        shadow->setRgbaText(QStringLiteral("1A2B3C46"));
        window.resize(400, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        // Starts the focus in the text field, so the first Tab of a test lands on the first colour
        // button.
        field->setFocus();
    }
    ~FormWindow()
    {
        // The panel is closed before the members are destroyed, and the events that finish its
        // closing run while the form is still whole.
        if (ColorButton *open = ColorButton::buttonWithOpenPopup())
            open->popup()->close();
        QApplication::processEvents();
    }

    // A key as the keyboard gives it: to the window, which hands it to the focused widget or the open popup.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    // A click as the mouse gives it: through the window, so that an open popup sees it first, with
    // the events handled between the press and the release.
    void click(QWidget *target)
    {
        const QPoint at = target->mapTo(&window, target->rect().center());
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
    }
};

} // namespace

TEST(ColorButton, TextsInBothForms)
{
    // The last two digits of the eight-digit form are a hexadecimal percentage: 64 is 100, 32 is
    // 50, and FF would be 255, so it is cut to 100. The expected values also show that text too
    // short for a colour differs by form: black with opacity, white for the four characters
    // without.
    const struct {
        const char *what;
        const char *text;
        bool withAlpha;
        QRgb color;
        int alpha;
        const char *back; // colorHex() or rgbaText() afterwards
    } cases[] = {
        {"six digits are red, green, blue at full opacity", "336699", true, qRgb(0x33, 0x66, 0x99), 100, "33669964"},
        {"two more digits are the opacity in percent", "33669932", true, qRgb(0x33, 0x66, 0x99), 50, "33669932"},
        {"an opacity above 100 is stored as 100", "336699FF", true, qRgb(0x33, 0x66, 0x99), 100, "33669964"},
        {"five characters or fewer read as black", "12345", true, qRgb(0, 0, 0), 100, "00000064"},
        {"RRGGBB keeps the opacity", "AbCdEf", false, qRgb(0xAB, 0xCD, 0xEF), 40, "ABCDEF"},
        {"a 4-character RRGGBB text reads as white", "ABCD", false, qRgb(255, 255, 255), 40, "FFFFFF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ColorButton button;
        // Starts from an opacity none of the texts contains. Rows without opacity must leave the
        // 40 alone, while those with it must replace it, even when the text has only six digits.
        button.setAlpha(40);
        QSignalSpy changed(&button, &ColorButton::changed);
        if (c.withAlpha)
            button.setRgbaText(QLatin1String(c.text));
        else
            button.setColorHex(QLatin1String(c.text));
        EXPECT_EQ(button.color(), c.color);
        EXPECT_EQ(button.alpha(), c.alpha);
        EXPECT_EQ(c.withAlpha ? button.rgbaText() : button.colorHex(), QLatin1String(c.back));
        EXPECT_TRUE(changed.isEmpty()) << "setting from code does not signal";
    }
}

TEST(ColorButton, PanelIsPlacedAtTheButtonAndKeptOnTheMonitor)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize popup(296, 226);
    // Worked through: a centre at x 706 puts the left edge at 704, and 704 + 296 is exactly 1000,
    // which still fits. At x 900 the panel would end at 1194, so it moves to 1000 - 296 - 4 = 700.
    // Downwards, 698 + 226 passes 800, which gives 570.
    const struct {
        const char *what;
        QPoint centre;
        QPoint topLeft;
    } cases[] = {
        {"at the button's centre minus (2, 2)", {100, 100}, {98, 98}},
        {"exactly touching the right edge stays", {706, 100}, {704, 98}},
        {"past the right edge: 4 pixels inside it", {900, 100}, {1000 - 296 - 4, 98}},
        {"past the bottom edge: 4 pixels above it", {100, 700}, {98, 800 - 226 - 4}},
        {"past both", {990, 790}, {700, 570}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColorPopup::placement(c.centre, popup, screen), c.topLeft);
    }
    // The edge is that of the given monitor, 1000 + 1000 = 2000, and not just its width.
    EXPECT_EQ(ColorPopup::placement({1900, 100}, popup, QRect(1000, 0, 1000, 800)), QPoint(2000 - 296 - 4, 98))
        << "the second monitor's edge";
}

TEST(ColorButton, OpeningShowsTheButtonsColorOpacityAndSharedPalette)
{
    ButtonWindow w;
    w.first->setUsesAlpha(true);
    ColorButton::setSharedColorSetIndex(0);
    // The index is set through the second button but checked in the first one's panel, which shows
    // that the two share it.
    w.second->setColorSetIndex(3);
    EXPECT_EQ(ColorButton::sharedColorSetIndex(), 3) << "a button using the shared palette sets it";
    ColorPopup *popup = w.clickOpen();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    // This holds only while the panel has room to the right of and below the button; otherwise it
    // would be moved inside the screen.
    EXPECT_EQ(popup->pos(), w.first->mapToGlobal(w.first->rect().center()) - QPoint(2, 2));
    ColorPanel *panel = popup->panel();
    EXPECT_EQ(panel->pickedRgb(), qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(panel->hexEdit()->text(), QStringLiteral("#112233"));
    EXPECT_EQ(panel->opacity(), 70);
    EXPECT_TRUE(panel->opacitySpin()->isVisible());
    EXPECT_EQ(panel->colorSetIndex(), 3);
    EXPECT_EQ(ColorButton::buttonWithOpenPopup(), w.first);
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_TRUE(waitClosed(w.first));
    // The shared index outlives the buttons, so it goes back to 0 for the tests that follow.
    ColorButton::setSharedColorSetIndex(0);
}

// Every way the panel reacts to the mouse and keys while open: whether it closes, and what the
// button then holds.
TEST(ColorButton, CloseTable)
{
    const QRgb original = qRgb(0x11, 0x22, 0x33);
    struct Case {
        const char *what;
        bool pressOnly; // the opening press is still held
        bool usesAlpha;
        // Acts on the open panel; the window is passed along for rows that need the button's
        // position.
        std::function<void(ButtonWindow &, ColorPopup *)> act;
        bool closes;
        bool applied; // the picked colour (cell 13) reaches the button
    };
    // Picks a colour without closing the panel, so a row can then show whether its way of closing
    // applies or drops that pick.
    const auto pickCell13 = [](ColorPopup *popup) {
        popup->panel()->hoverAt(cellCentre(popup->panel(), 13));
        popup->panel()->pickHovered();
    };
    // Takes a point in the panel's coordinates. A hidden control still has a geometry, which lets
    // a row release the mouse where the opacity spin would be and expect the panel to close as
    // over empty ground.
    const auto releaseAt = [](ColorPopup *popup, QPoint panelPoint) {
        QTest::mouseRelease(popup, Qt::LeftButton, {}, popup->panel()->mapTo(popup, panelPoint));
    };
    const Case cases[] = {
        {"Enter closes and applies", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             QTest::keyClick(p, Qt::Key_Return);
         },
         true, true},
        {"Esc cancels", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             QTest::keyClick(p, Qt::Key_Escape);
         },
         true, false},
        {"Esc in the hex entry cancels too", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             p->panel()->hexEdit()->setFocus();
             // The key goes to the entry itself, so the row passes only if Esc has its cancelling
             // effect from there as well.
             QTest::keyClick(p->panel()->hexEdit(), Qt::Key_Escape);
         },
         true, false},
        {"a click on a cell picks it and closes", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             QTest::mouseClick(p->panel(), Qt::LeftButton, {}, cellCentre(p->panel(), 13));
         },
         true, true},
        {"a left press on a cell only picks", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             // Without the release the panel must stay open and the button must keep its colour.
             QTest::mousePress(p->panel(), Qt::LeftButton, {}, cellCentre(p->panel(), 13));
         },
         false, false},
        {"a right click inside cancels and closes", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             // The click lands on cell 20 after cell 13 was picked, and neither colour may reach
             // the button.
             QTest::mouseClick(p->panel(), Qt::RightButton, {}, cellCentre(p->panel(), 20));
         },
         true, false},
        {"a left press outside closes and applies", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             // Negative coordinates lie above and to the left of the panel; an open popup also
             // receives presses made outside it.
             QTest::mousePress(p, Qt::LeftButton, {}, QPoint(-30, -30));
         },
         true, true},
        {"a right press outside cancels", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             QTest::mousePress(p, Qt::RightButton, {}, QPoint(-30, -30));
         },
         true, false},
        {"the close button closes and applies", false, true,
         [&](ButtonWindow &, ColorPopup *p) {
             pickCell13(p);
             QTest::mouseClick(p->panel()->findChild<QToolButton *>("close"), Qt::LeftButton);
         },
         true, true},
        {"releasing the opening press on the button keeps it open", true, true,
         [&](ButtonWindow &w, ColorPopup *p) {
             // This point is on the button but outside the panel, whose corner lies 2 pixels up
             // and left of the button's centre. The release is thus forgiven over the button,
             // while the one at (-30, -30) misses both and closes.
             QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(w.first->mapToGlobal(QPoint(3, 3))));
         },
         false, false},
        {"releasing the opening press on a cell picks it and closes", true, true,
         [&](ButtonWindow &, ColorPopup *p) { releaseAt(p, cellCentre(p->panel(), 13)); }, true, true},
        {"releasing the opening press on the hex entry focuses it", true, true,
         [&](ButtonWindow &, ColorPopup *p) { releaseAt(p, p->panel()->hexEdit()->geometry().center()); }, false,
         false},
        {"releasing the opening press on the shown opacity spin keeps it open", true, true,
         [&](ButtonWindow &, ColorPopup *p) { releaseAt(p, p->panel()->opacitySpin()->geometry().center()); }, false,
         false},
        {"releasing it where the hidden spin would be closes", true, false,
         [&](ButtonWindow &, ColorPopup *p) { releaseAt(p, p->panel()->opacitySpin()->geometry().center()); }, true,
         false},
        {"releasing it outside the panel closes", true, true,
         [&](ButtonWindow &, ColorPopup *p) { QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(-30, -30)); }, true,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ButtonWindow w;
        w.first->setUsesAlpha(c.usesAlpha);
        ColorPopup *popup = c.pressOnly ? w.pressOpen() : w.clickOpen();
        ASSERT_TRUE(popup);
        // Read before the action, because the panel may not be there afterwards.
        const QRgb picked = popup->panel()->colors().value(13);
        c.act(w, popup);
        // Checked straight after the action, while the closing panel still exists; it is freed
        // only once events run.
        EXPECT_EQ(popup->isClosing(), c.closes);
        if (!c.closes) {
            EXPECT_TRUE(popup->isVisible());
            // Rows that leave the panel open are ended here by a cancel, so their colour must be
            // the original one and the common checks below hold for them too.
            popup->cancel();
            popup->requestClose();
        }
        ASSERT_TRUE(waitClosed(w.first));
        EXPECT_EQ(w.first->color(), c.applied ? picked : original);
        EXPECT_EQ(w.first->popup(), nullptr);
        EXPECT_EQ(ColorButton::buttonWithOpenPopup(), nullptr);
    }
}

TEST(ColorButton, OpeningPressReleasedOnTheHexEntryFocusesIt)
{
    ButtonWindow w;
    ColorPopup *popup = w.pressOpen();
    HexColorEdit *hex = popup->panel()->hexEdit();
    // This is still the release of the press that opened the panel, so one press, drag and release
    // is enough to start typing.
    QTest::mouseRelease(popup, Qt::LeftButton, {}, popup->panel()->mapTo(popup, hex->geometry().center()));
    EXPECT_TRUE(hex->hasFocus());
    EXPECT_TRUE(popup->panel()->isEditing());
    EXPECT_EQ(hex->selectedText(), QStringLiteral("#112233")) << "typing replaces the colour";
    // The digits go in without the number sign, which the entry accepts as well.
    QTest::keyClicks(hex, QStringLiteral("0000FF"));
    QTest::keyClick(hex, Qt::Key_Return);
    ASSERT_TRUE(waitClosed(w.first));
    EXPECT_EQ(w.first->color(), qRgb(0, 0, 255)) << "the typed colour is applied";
}

TEST(ColorButton, ClosingAppliesOpacityThenColorThenSignals)
{
    ButtonWindow w;
    w.first->setUsesAlpha(true);
    QStringList steps;
    // Records what the button already holds at the moment of the signal. A listener must find the
    // new opacity and the new colour in place, not just the colour passed to it.
    QObject::connect(w.first, &ColorButton::colorSelected, [&](QRgb rgb) {
        steps << QStringLiteral("select %1 alpha %2 colour %3")
                     .arg(rgb, 0, 16)
                     .arg(w.first->alpha())
                     .arg(w.first->color(), 0, 16);
    });
    QObject::connect(w.first, &ColorButton::changed, [&] { steps << QStringLiteral("change"); });
    QObject::connect(w.first, &ColorButton::popupClosed, [&] {
        // By the time popupClosed is sent, popup() must be null, so a listener may open a panel
        // again without meeting the old one.
        steps << (w.first->popup() ? QStringLiteral("closed, panel kept") : QStringLiteral("closed, panel freed"));
    });
    ColorPopup *popup = w.clickOpen();
    popup->panel()->opacitySpin()->setValue(40);
    const QRgb picked = popup->panel()->colors().value(13);
    QTest::mouseClick(popup->panel(), Qt::LeftButton, {}, cellCentre(popup->panel(), 13));
    ASSERT_TRUE(waitClosed(w.first));
    const QString rgb = QString::number(picked, 16);
    // A single arg() fills both places marked %1, since the signalled colour and the stored one
    // must be equal. The whole list is compared, so a second changed signal or another order
    // fails.
    EXPECT_EQ(steps, QStringList({QStringLiteral("select %1 alpha 40 colour %1").arg(rgb), QStringLiteral("change"),
                                  QStringLiteral("closed, panel freed")}));
}

TEST(ColorButton, ColorDialogStartsFromThePickedColorAndItsOkApplies)
{
    ButtonWindow w;
    ColorPopup *popup = w.clickOpen();
    const QRgb picked = popup->panel()->colors().value(13);
    popup->panel()->hoverAt(cellCentre(popup->panel(), 13));
    popup->panel()->pickHovered();
    QRgb shownInDialog = 0;
    // Has to be set up before the click below, which does not return until the dialog has been
    // closed.
    whenModalShown([&](QWidget *modal) {
        auto *form = qobject_cast<ColorPickerForm *>(modal);
        ASSERT_TRUE(form);
        shownInDialog = form->color();
        // A colour other than the picked one tells the dialog's result apart from the panel's.
        form->setColor(qRgb(1, 2, 3));
        form->accept();
    });
    QSignalSpy selected(w.first, &ColorButton::colorSelected);
    QTest::mouseClick(popup->panel()->findChild<QWidget *>("dialog"), Qt::LeftButton);
    ASSERT_TRUE(waitClosed(w.first));
    EXPECT_EQ(shownInDialog, picked);
    EXPECT_EQ(w.first->color(), qRgb(1, 2, 3));
    ASSERT_EQ(selected.count(), 1) << "the panel's pick is not applied on its own";
    EXPECT_EQ(selected[0][0].value<QRgb>(), qRgb(1, 2, 3));
}

TEST(ColorButton, ASecondButtonOnlyClosesTheOpenPanel)
{
    ButtonWindow w;
    ColorPopup *popup = w.clickOpen();
    // The press is meant for the second button, yet it is used up by closing the open panel.
    QTest::mousePress(w.second, Qt::LeftButton, {}, w.second->rect().center());
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(w.second->popup(), nullptr) << "the press reached the second button";
    // The first panel is closing but not yet gone at this point, and that is enough to keep a
    // second one from opening.
    w.second->openPopup();
    EXPECT_EQ(w.second->popup(), nullptr) << "opening from code while a panel is open only closes it";
    ASSERT_TRUE(waitClosed(w.first));
    EXPECT_EQ(w.second->popup(), nullptr);
    // Nothing was picked, so closing leaves the colour as it was.
    EXPECT_EQ(w.first->color(), qRgb(0x11, 0x22, 0x33));
    w.second->openPopup();
    ASSERT_TRUE(w.second->popup()) << "with no panel open the second button opens its own";
    w.second->popup()->close();
    ASSERT_TRUE(waitClosed(w.second));
}

TEST(ColorButton, KeyboardOnlyOpensPicksAndCancels)
{
    FormWindow w;
    w.press(Qt::Key_Tab);
    ASSERT_TRUE(w.text->hasFocus()) << "the colour button is in the Tab order";

    w.press(Qt::Key_Space);
    ColorPopup *popup = w.text->popup();
    ASSERT_TRUE(popup) << "Space opens the panel";
    ColorPanel *panel = popup->panel();
    EXPECT_TRUE(panel->hasFocus()) << "the grid takes the keys";
    EXPECT_EQ(panel->hoveredIndex(), -1) << "the button's colour is not in the palette";
    // With no cell framed yet, the first arrow only brings up the frame.
    w.press(Qt::Key_Right);
    EXPECT_EQ(panel->hoveredIndex(), 0) << "the first arrow frames the top left cell";
    // From cell 0 the frame goes right, down and left; the second Left finds the edge, Up returns
    // to the top row and the second Up stays there, which is cell 0 again.
    w.press(Qt::Key_Right);
    w.press(Qt::Key_Down);
    w.press(Qt::Key_Left);
    w.press(Qt::Key_Left);
    w.press(Qt::Key_Up);
    w.press(Qt::Key_Up);
    EXPECT_EQ(panel->hoveredIndex(), 0) << "arrows stop at the grid's edges";
    // Moves off the corner to row 1, column 1, so that a cell reached in both directions is the
    // one picked.
    w.press(Qt::Key_Right);
    w.press(Qt::Key_Down);
    const int cell = panel->gridLayout().indexOf(1, 1);
    EXPECT_EQ(panel->hoveredIndex(), cell);
    const QRgb framed = panel->colors().value(cell);
    EXPECT_EQ(panel->accessibleDescription(), hexEntryText(framed)) << "the framed colour is told";
    // Starts only now, so the count of 1 shows that moving the frame had not been taken for a
    // choice and that Enter signals once.
    QSignalSpy selected(w.text, &ColorButton::colorSelected);
    w.press(Qt::Key_Return);
    ASSERT_TRUE(waitClosed(w.text));
    EXPECT_EQ(w.text->color(), framed) << "Enter picks the framed cell";
    EXPECT_EQ(selected.count(), 1);
    EXPECT_TRUE(w.text->hasFocus()) << "the focus is back on the button";

    w.press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(w.text->popup()) << "Alt+Down opens it too";
    // Moves the frame away first, so that Esc has a different colour to refuse.
    w.press(Qt::Key_Down);
    w.press(Qt::Key_Escape);
    ASSERT_TRUE(waitClosed(w.text));
    EXPECT_EQ(w.text->color(), framed) << "Esc keeps the colour";
    EXPECT_TRUE(w.text->hasFocus());

    w.press(Qt::Key_Tab);
    EXPECT_TRUE(w.shadow->hasFocus()) << "Tab goes on in the form's order";
}

TEST(ColorButton, FocusRingShowsInBothStyles)
{
    // applyAppStyle changes the palette of the whole application, so the palette is kept here and
    // put back at the end.
    const QPalette before = QApplication::palette();
    FormWindow w;
    for (const bool carbon : {true, false}) {
        SCOPED_TRACE(carbon ? "carbon" : "classic");
        applyAppStyle(carbon);
        QApplication::processEvents();
        // Each round starts in the text field: the picture taken next must be without focus, and
        // the Tab after it must lead to the colour button.
        w.field->setFocus();
        const QImage unfocused = w.text->grab().toImage();
        w.press(Qt::Key_Tab);
        ASSERT_TRUE(w.text->hasFocus());
        const QImage focused = w.text->grab().toImage();
        const QRgb window = QApplication::palette().color(QPalette::Window).rgb();
        // Samples the middle of the top, left and bottom edges, where a ring round the whole
        // button has to show.
        for (const QPoint edge : {QPoint(focused.width() / 2, 0), QPoint(0, focused.height() / 2),
                                  QPoint(focused.width() / 2, focused.height() - 1)}) {
            const QRgb ring = focused.pixel(edge);
            EXPECT_NE(ring, unfocused.pixel(edge)) << "the focus shows all round";
            EXPECT_GE(contrastRatio(ring, window), 3.0) << "and stands out from the window";
        }
    }
    QApplication::setPalette(before);
}

TEST(ColorButton, AssistiveTechnologySeesANamedButtonWithItsColor)
{
    FormWindow w;
    // The names come from the form's labels, not from the buttons. The opacity is part of the
    // value only for the button that uses it, and there hexadecimal 46 reads as 70.
    const struct {
        ColorButton *button;
        const char *name;
        const char *value;
    } cases[] = {
        {w.text, "文字色", "#112233"},
        {w.shadow, "文字影", "#1A2B3C (透過度 70)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(c.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(c.name)) << "the label it sits beside";
        EXPECT_EQ(button->text(QAccessible::Value), QString::fromUtf8(c.value));
        EXPECT_EQ(button->text(QAccessible::Description), QString::fromUtf8(c.value));
        EXPECT_TRUE(button->state().focusable);
    }
    w.text->setColorHex(QStringLiteral("ABCDEF"));
    // Asked for again after the change, the value must follow the new colour.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.text)->text(QAccessible::Value), QStringLiteral("#ABCDEF"));
    // Uses the action an assistive tool would trigger, without any mouse or key event.
    QAccessible::queryAccessibleInterface(w.text)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w.text->popup()) << "pressing it opens the panel";
}

TEST(ColorButton, APressOnAnotherControlClosesThePanelAndReachesIt)
{
    FormWindow w;
    QSignalSpy pushed(w.push, &QPushButton::clicked);
    w.text->openPopup();
    QApplication::processEvents();
    ColorPanel *panel = w.text->popup()->panel();
    panel->hoverAt(cellCentre(panel, 13));
    panel->pickHovered();
    const QRgb picked = panel->pickedRgb();
    // Set up before the click, because the click runs events between press and release and the
    // panel may finish closing there; waitClosed would then start too late.
    QSignalSpy closed(w.text, &ColorButton::popupClosed);
    w.click(w.push);
    EXPECT_EQ(pushed.count(), 1) << "one click: the panel closes and the button is pushed";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(w.text->color(), picked) << "the pick is kept";

    w.text->openPopup();
    QApplication::processEvents();
    // The same click on a colour button must not open a second panel, unlike the push button
    // above, which does react.
    w.click(w.shadow);
    ASSERT_TRUE(waitClosed(w.text));
    EXPECT_EQ(w.shadow->popup(), nullptr) << "another colour button only closes the panel";
    // Still the one click from before: closing the panel over another control must not reach the
    // push button.
    EXPECT_EQ(pushed.count(), 1);
}

TEST(ColorButton, TheFullColourDialogByKeyboardOnly)
{
    FormWindow w;
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Space);
    ASSERT_TRUE(w.text->popup());
    QApplication::processEvents();
    w.press(Qt::Key_Tab);
    EXPECT_TRUE(w.text->popup()->panel()->hexEdit()->hasFocus()) << "Tab leaves the grid for the hex entry";
    // The opacity spin comes between the two only where it is shown, so a button with opacity
    // would need one more Tab here.
    w.press(Qt::Key_Tab);
    QWidget *dialogButton = w.text->popup()->panel()->findChild<QWidget *>("dialog");
    ASSERT_TRUE(dialogButton->hasFocus()) << "then 色作成 (the opacity spin is hidden on this button)";
    QStringList unnamed;
    bool accepted = false;
    // Runs inside the dialog's own event loop. Its findings go into variables outside and are
    // checked after the dialog has closed.
    whenModalShown([&](QWidget *modal) {
        // Collects the controls that Tab can reach but that have no accessible name. A control
        // with a focus proxy is passed over, since the focus goes on to another one.
        for (QWidget *control : modal->findChildren<QWidget *>()) {
            if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()
                && QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
                unnamed << control->objectName();
        }
        auto *hex = modal->findChild<QLineEdit *>("hex");
        // The limit of 30 ends the search if Tab never reaches the entry; the check below then
        // reports it.
        for (int presses = 0; presses < 30 && !hex->hasFocus(); ++presses)
            QTest::keyClick(modal->windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(hex->hasFocus());
        // Selects the old text, so the digits typed next replace it.
        QTest::keyClick(modal->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const char digit : QByteArray("0000FF"))
            QTest::keyClick(modal->windowHandle(), digit);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
        // The dialog must be hidden as soon as the key has been handled, which shows that Enter
        // closed it from within the entry.
        accepted = !modal->isVisible();
    });
    // Does not return before the dialog is closed, which is why the handler above was put in place
    // first.
    w.press(Qt::Key_Space);
    ASSERT_TRUE(waitClosed(w.text));
    EXPECT_TRUE(accepted) << "Enter is the dialog's OK";
    EXPECT_EQ(w.text->color(), qRgb(0, 0, 255));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}
