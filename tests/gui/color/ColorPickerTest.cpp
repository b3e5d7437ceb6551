/*
 * Drives a colour picker form and its modal dialog with synthetic key and mouse events, then
 * compares the resulting colours, texts and palette cells with expected values. Child widgets are
 * found by object name, so the tests depend on those names but not on the form's layout code. The
 * form tests check typing, dragging and palette clicks on a form the test owns. The dialog test
 * reaches the form only while execute() is running, and checks which edits survive after Escape
 * and after Return.
 */
#include "color/ColorPickerDialog.h"
#include "color/ColorPickerForm.h"
#include "color/ColorSurface.h"
#include "color/HexColorEdit.h"
#include "color/TemporaryPalette.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Indexed by int(ColorComponent), so the order must match the enum's values. The same words
// complete the object names, such as edit-hue or switch-green.
const char *const componentNames[] = {"hue", "saturation", "brightness", "red", "green", "blue"};

// The search needs both the name and the type to match, so a widget of another class under the
// same name counts as missing.
template <typename T> T *part(QWidget *form, const QString &name)
{
    T *widget = form->findChild<T *>(name);
    EXPECT_TRUE(widget) << name.toStdString();
    return widget;
}

QLineEdit *editOf(QWidget *form, ColorComponent component)
{
    return part<QLineEdit>(form, QStringLiteral("edit-") + QLatin1String(componentNames[int(component)]));
}

QString shown(QWidget *form, ColorComponent component)
{
    return editOf(form, component)->text();
}

// Selecting everything first makes the first key replace the old text, including a leading #. The
// keys arrive one at a time, so typing 180 takes the edit through 1 and 18 as well. No
// editingFinished comes from this, as neither Return nor a focus change is sent.
void type(QWidget *form, ColorComponent component, const QString &text)
{
    QLineEdit *edit = editOf(form, component);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A point of the field or slider content, in widget coordinates.
QPoint at(ColorSurface *surface, int x, int y)
{
    return surface->contentRect().topLeft() + QPoint(x, y);
}

QPoint cellCentre(TemporaryPalette *palette, int index)
{
    return palette->gridLayout().cellRect(index).center();
}

// Four distinct colours, so a colour identifies its cell. The tests also use cells 20 and 27, so
// the form has to provide cells beyond the ones given here.
const QVector<QRgb> startPalette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};

} // namespace

TEST(ColorPickerForm, TypedHsbValuesStayAsTyped)
{
    ColorPickerForm form(ChannelTextKind::SharpHex);
    // Half brightness of 255 rounds to 128, or 0x80, for green and blue, and half saturation
    // leaves red at 64, or 0x40. That is the #408080 expected below.
    type(&form, ColorComponent::Hue, QStringLiteral("180"));
    type(&form, ColorComponent::Saturation, QStringLiteral("50"));
    type(&form, ColorComponent::Brightness, QStringLiteral("50"));
    // This signal makes an edit rewrite its text from the colour, so a value that had drifted
    // through rounding would show up here. The pattern leaves out the widget named hex.
    for (QLineEdit *edit : form.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^edit-"))))
        emit edit->editingFinished(); // as when the user leaves each edit
    EXPECT_EQ(shown(&form, ColorComponent::Hue), QStringLiteral("180")) << "not 179";
    EXPECT_EQ(shown(&form, ColorComponent::Saturation), QStringLiteral("50")) << "not 49";
    EXPECT_EQ(shown(&form, ColorComponent::Brightness), QStringLiteral("50"));
    EXPECT_EQ(shown(&form, ColorComponent::Red), QStringLiteral("#40"));
    EXPECT_EQ(shown(&form, ColorComponent::Green), QStringLiteral("#80"));
    EXPECT_EQ(shown(&form, ColorComponent::Blue), QStringLiteral("#80"));
    EXPECT_EQ(part<HexColorEdit>(&form, QStringLiteral("hex"))->text(), QStringLiteral("#408080"));

    type(&form, ColorComponent::Green, QStringLiteral("ff"));
    EXPECT_EQ(form.color(), qRgb(0x40, 0xFF, 0x80)) << "hex kinds take digits without #";
    const QRgb before = form.color();
    type(&form, ColorComponent::Red, QStringLiteral("zz"));
    // The minus and the 9 are separate keys. If the edit dropped only the minus, a plain 9 would
    // remain and change the hue, so the whole text has to be refused.
    type(&form, ColorComponent::Hue, QStringLiteral("-9"));
    EXPECT_EQ(form.color(), before) << "text that is not accepted changes nothing";
    emit editOf(&form, ColorComponent::Red)->editingFinished();
    EXPECT_EQ(shown(&form, ColorComponent::Red), QStringLiteral("#40")) << "leaving the edit shows the colour again";
}

TEST(ColorPickerForm, SwitchDecidesWhatFieldAndSliderSet)
{
    const struct {
        ColorComponent slider, x, y;
    } table[] = {
        {ColorComponent::Hue, ColorComponent::Saturation, ColorComponent::Brightness},
        {ColorComponent::Saturation, ColorComponent::Hue, ColorComponent::Brightness},
        {ColorComponent::Brightness, ColorComponent::Hue, ColorComponent::Saturation},
        {ColorComponent::Red, ColorComponent::Blue, ColorComponent::Green},
        {ColorComponent::Green, ColorComponent::Red, ColorComponent::Blue},
        {ColorComponent::Blue, ColorComponent::Green, ColorComponent::Red},
    };
    // Each row gets a fresh form, so no switch or colour carries over from the row before.
    for (const auto &row : table) {
        SCOPED_TRACE(componentNames[int(row.slider)]);
        ColorPickerForm form(ChannelTextKind::Decimal);
        // Three different channels give a colour with a real hue: 220 degrees, 75% saturation and
        // 80% brightness.
        form.setColor(qRgb(0x33, 0x66, 0xCC));
        form.show(); // lays the radio buttons out, so a click lands on one
        QTest::mouseClick(
            part<QRadioButton>(&form, QStringLiteral("switch-") + QLatin1String(componentNames[int(row.slider)])),
            Qt::LeftButton);
        EXPECT_EQ(form.colorSwitch(), row.slider);
        auto *field = part<ColorSurface>(&form, QStringLiteral("field"));
        auto *slider = part<ColorSurface>(&form, QStringLiteral("slider"));
        // Created after the switch is clicked, so only signals from the field drag are counted.
        QSignalSpy hovered(&form, &ColorPickerForm::colorHovered);

        // Values grow upwards while y grows downwards: row 191 of 256 is 255 - 191 = 64 steps from
        // the bottom, hence the 64 in the check of row.y.
        QTest::mousePress(field, Qt::LeftButton, {}, at(field, 64, 191));
        QTest::mouseMove(field, at(field, 64, 191) + QPoint(400, 0)); // dragged out to the right
        QTest::mouseRelease(field, Qt::LeftButton, {}, at(field, 64, 191) + QPoint(400, 0));
        // A copy taken before the slider moves, so the later check compares against the values the
        // drag left.
        const PickerColor dragged = field->color();
        // The division is an integer one: 256 steps give 256 - 1 = 255, while a component with
        // fewer than 256 steps is expected to reach its full step count.
        EXPECT_EQ(dragged.component(row.x), componentSteps(row.x) - componentSteps(row.x) / 256)
            << "clamped to the right edge";
        EXPECT_EQ(dragged.component(row.y), 64 * componentSteps(row.y) / 256);
        // Has to be fatal, because the next line reads the last recorded signal. It also shows
        // that the release adds no third report.
        ASSERT_EQ(hovered.count(), 2) << "the press and the drag report the colour";
        EXPECT_EQ(hovered.last()[0].value<QRgb>(), form.color());

        // Row 1 from the top is 255 - 1 = 254 from the bottom, so a component with 256 steps
        // becomes 254.
        QTest::mouseClick(slider, Qt::LeftButton, {}, at(slider, 10, 1));
        EXPECT_EQ(slider->color().component(row.slider), 254 * componentSteps(row.slider) / 256);
        EXPECT_EQ(slider->color().component(row.x), dragged.component(row.x)) << "the slider keeps the field's values";
        EXPECT_EQ(field->color().rgb(), form.color()) << "the field follows the slider";

        const QRgb before = form.color();
        // Both points lie away from the current positions, so a right press that was obeyed would
        // alter the colour.
        QTest::mouseClick(field, Qt::RightButton, {}, at(field, 200, 20));
        QTest::mouseClick(slider, Qt::RightButton, {}, at(slider, 10, 200));
        EXPECT_EQ(form.color(), before) << "a right press sets nothing";
    }
}

TEST(ColorPickerForm, TemporaryPaletteSelectThenChange)
{
    ColorPickerForm form(ChannelTextKind::Decimal);
    form.setColor(qRgb(0, 0, 255));
    // The colour is set first, because the palette is searched for it on arrival: blue is found at
    // index 2.
    form.setTemporaryPalette(startPalette);
    auto *palette = part<TemporaryPalette>(&form, QStringLiteral("palette"));
    EXPECT_EQ(palette->currentIndex(), 2) << "the colour's own cell becomes current";

    QTest::mouseClick(palette, Qt::LeftButton, {}, cellCentre(palette, 3));
    EXPECT_EQ(palette->currentIndex(), 3);
    EXPECT_EQ(form.color(), qRgb(255, 255, 0)) << "selecting a cell takes its colour";
    auto *field = part<ColorSurface>(&form, QStringLiteral("field"));
    QTest::mouseClick(field, Qt::LeftButton, {}, at(field, 128, 128));
    const QVector<QRgb> cells = form.temporaryPalette();
    EXPECT_EQ(cells[3], form.color()) << "the current cell follows the edit";
    // Shows that the field click really moved the colour off yellow; otherwise the check before it
    // would prove nothing.
    EXPECT_NE(cells[3], qRgb(255, 255, 0));
    EXPECT_EQ(cells[2], qRgb(0, 0, 255)) << "the cell left before keeps its colour";

    QTest::mouseClick(palette, Qt::RightButton, {}, cellCentre(palette, 20));
    EXPECT_EQ(form.temporaryPalette()[20], form.color()) << "a right click copies the current colour";
    EXPECT_EQ(palette->currentIndex(), 3);

    ColorPickerForm other(ChannelTextKind::Decimal);
    other.setColor(qRgb(1, 2, 3));
    other.setTemporaryPalette(startPalette);
    EXPECT_EQ(part<TemporaryPalette>(&other, QStringLiteral("palette"))->currentIndex(), 27);
    EXPECT_EQ(other.temporaryPalette()[27], qRgb(1, 2, 3)) << "a colour not in the palette goes into the last cell";
}

namespace {

// Runs execute() while the steps drive the modal form, then ends it with a key.
bool executeDriving(ColorPickerDialog &dialog, const std::function<void(ColorPickerForm *)> &steps, Qt::Key endKey)
{
    // Must be queued before execute(), which blocks until the form closes. The timer fires inside
    // the modal event loop, when the form is already the active modal widget. Capturing by
    // reference works because this function is still waiting in execute() at that time.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<ColorPickerForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        steps(form);
        QTest::keyClick(form, endKey);
    });
    return dialog.execute();
}

// The order matters. The right click comes first, so cell 5 receives the colour from before the
// edit; the field click then changes the colour and the current cell. The switch comes last, so
// the field is clicked under the switch the form opened with.
void editEverything(ColorPickerForm *form)
{
    auto *palette = form->findChild<TemporaryPalette *>(QStringLiteral("palette"));
    QTest::mouseClick(palette, Qt::RightButton, {}, cellCentre(palette, 5));
    auto *field = form->findChild<ColorSurface *>(QStringLiteral("field"));
    QTest::mouseClick(field, Qt::LeftButton, {}, at(field, 30, 40));
    QTest::mouseClick(form->findChild<QRadioButton *>(QStringLiteral("switch-green")), Qt::LeftButton);
}

} // namespace

TEST(ColorPickerDialog, EscapeKeepsEverythingOkTakesItOver)
{
    ColorPickerDialog dialog;
    EXPECT_EQ(dialog.temporaryColor(13), qRgb(128, 128, 128));
    EXPECT_EQ(dialog.temporaryColor(27), qRgb(0, 0, 0));
    dialog.setColor(qRgb(0x12, 0x34, 0x56));
    // A snapshot of all cells, compared one by one after Escape to show that neither the copy into
    // cell 5 nor the edited current cell reached the dialog.
    QVector<QRgb> before;
    for (int i = 0; i < ColorPickerDialog::temporaryPaletteSize; ++i)
        before.append(dialog.temporaryColor(i));

    QRgb edited = 0;
    EXPECT_FALSE(executeDriving(
        dialog,
        [&](ColorPickerForm *form) {
            editEverything(form);
            edited = form->color();
        },
        Qt::Key_Escape));
    // Proves the colour was changed inside the form, so the unchanged values below are the result
    // of Escape.
    EXPECT_NE(edited, qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(dialog.color(), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(dialog.colorSwitch(), ColorComponent::Hue);
    for (int i = 0; i < ColorPickerDialog::temporaryPaletteSize; ++i)
        EXPECT_EQ(dialog.temporaryColor(i), before[i]) << "cell " << i;

    // The second run starts from the state the first one left untouched, so the same edits now
    // show what Return takes over.
    EXPECT_TRUE(executeDriving(
        dialog,
        [&](ColorPickerForm *form) {
            // In the dialog this cell is still black after the first run, so the colour is placed
            // in the form's palette when it opens.
            EXPECT_EQ(form->temporaryPalette()[27], qRgb(0x12, 0x34, 0x56)) << "the colour is placed in the last cell";
            editEverything(form);
            edited = form->color();
        },
        Qt::Key_Return));
    EXPECT_EQ(dialog.color(), edited);
    EXPECT_EQ(dialog.colorSwitch(), ColorComponent::Green);
    EXPECT_EQ(dialog.temporaryColor(27), edited) << "the current cell held the edited colour";
    EXPECT_EQ(dialog.temporaryColor(5), qRgb(0x12, 0x34, 0x56)) << "the right click's copy is kept";
    // Index 28 is one past the last cell: the write is ignored and the read gives opaque black
    // instead of the colour just passed.
    dialog.setTemporaryColor(28, qRgb(1, 1, 1));
    EXPECT_EQ(dialog.temporaryColor(28), qRgb(0, 0, 0)) << "there are 28 cells";
}
