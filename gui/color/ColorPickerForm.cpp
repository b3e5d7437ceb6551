/*
 * Lays out the colour form and keeps its parts showing one colour, m_color. Changes of the colour
 * arrive from the surfaces, the palette, the hex entry or a component edit and end in showColor,
 * which stores the colour and refreshes the parts, sparing the text or palette the change came
 * from. The switch takes a separate path, setColorSwitch, which redraws the field and slider for
 * another component without touching the colour. Row number, button id, edit index and
 * ColorComponent value are the same number throughout.
 */
#include "color/ColorPickerForm.h"

#include "color/ColorSurface.h"
#include "color/HexColorEdit.h"
#include "color/TemporaryPalette.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct ComponentRow {
    ColorComponent component;
    const char *name;    // object-name suffix
    // UTF-8 text, so it is read with fromUtf8; the object-name suffixes are plain ASCII.
    const char *caption; // radio button
    const char *unit;
};

// The switch and edit of every component, in the order they are shown, which is also the order of
// ColorComponent: a component's row is Rows[int(component)].
const ComponentRow rows[] = {
    {ColorComponent::Hue, "hue", "色相 ", "°"},
    {ColorComponent::Saturation, "saturation", "彩度", "%"},
    {ColorComponent::Brightness, "brightness", "明度", "%"},
    {ColorComponent::Red, "red", "赤レベル", ""},
    {ColorComponent::Green, "green", "緑レベル", ""},
    {ColorComponent::Blue, "blue", "青レベル", ""},
};

// Created without a parent; the form takes ownership when the swatch is added to its layout.
QFrame *makeSwatch(const char *name)
{
    auto *swatch = new QFrame;
    swatch->setObjectName(QLatin1String(name));
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(36, 24);
    // A child widget does not normally paint its own background; without this the Window colour
    // set by paintSwatch would not show.
    swatch->setAutoFillBackground(true);
    return swatch;
}

void paintSwatch(QFrame *swatch, QRgb rgb)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(rgb));
    swatch->setPalette(palette);
}

} // namespace

ColorPickerForm::ColorPickerForm(ChannelTextKind textKind, QWidget *parent)
    : QDialog(parent), m_textKind(textKind), m_field(new ColorSurface(ColorSurface::Kind::Field)),
      m_slider(new ColorSurface(ColorSurface::Kind::Slider)), m_palette(new TemporaryPalette), m_hex(new HexColorEdit),
      m_newSwatch(makeSwatch("new")), m_oldSwatch(makeSwatch("original")), m_switchButtons(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("色の選択"));
    m_field->setObjectName(QStringLiteral("field"));
    m_slider->setObjectName(QStringLiteral("slider"));
    m_palette->setObjectName(QStringLiteral("palette"));
    m_hex->setObjectName(QStringLiteral("hex"));
    m_hex->setAccessibleName(QStringLiteral("カラーコード"));
    m_hex->setFixedWidth(76);

    auto *side = new QVBoxLayout;
    side->setSpacing(2);
    // The numbers are the first row and the row count in rows: 0..2 are hue, saturation and
    // brightness, 3..5 the channels. These calls also fill m_edits and the button group, which
    // setColorSwitch and showColor use without checking, so they must precede the first use of
    // either.
    side->addWidget(makeSwitchGroup(QStringLiteral("カラーリング"), 0, 3));
    side->addWidget(makeSwitchGroup(QStringLiteral("プライマリ"), 3, 3));
    side->addStretch();
    side->addWidget(m_palette, 0, Qt::AlignHCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->addWidget(m_field, 0, 0);
    grid->addWidget(m_slider, 0, 1);
    grid->addLayout(side, 0, 2);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(m_newSwatch);
    bottom->addWidget(m_oldSwatch);
    bottom->addSpacing(6);
    bottom->addWidget(m_hex);
    bottom->addStretch();
    bottom->addWidget(buttons);
    grid->addLayout(bottom, 1, 0, 1, 3);

    // Carries the whole PickerColor rather than its RGB, so the colour is not rebuilt from RGB on
    // the way as it is for the palette and the hex entry. Edits in the field and slider are
    // announced through colorHovered; changes from the other parts are not.
    const auto edited = [this](const PickerColor &color) {
        showColor(color, sender());
        emit colorHovered(color.rgb());
    };
    connect(m_field, &ColorSurface::colorEdited, this, edited);
    connect(m_slider, &ColorSurface::colorEdited, this, edited);
    connect(m_palette, &TemporaryPalette::cellChosen, this,
            [this](QRgb rgb) { showColor(PickerColor::fromRgb(rgb), m_palette); });
    connect(m_hex, &HexColorEdit::colorEntered, this,
            [this](QRgb rgb) { showColor(PickerColor::fromRgb(rgb), m_hex); });
    // idClicked reports clicks by the user, not setChecked, so the setChecked in setColorSwitch
    // does not lead back here.
    connect(m_switchButtons, &QButtonGroup::idClicked, this, [this](int id) { setColorSwitch(rows[id].component); });

    setColorSwitch(m_switch);
    setColor(qRgb(0, 0, 0));
    // Taken after the layout is complete, so the hint covers every part; the form is never smaller
    // than 453 x 313.
    setFixedSize(sizeHint().expandedTo(QSize(453, 313)));
}

// Builds count rows of the table, starting at first, into a group box. The layout rows restart at
// 0 in each box, so with first = 3 table row 4 lands in layout row 1.
QWidget *ColorPickerForm::makeSwitchGroup(const QString &title, int first, int count)
{
    auto *group = new QGroupBox(title);
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setVerticalSpacing(1);
    layout->setHorizontalSpacing(3);
    for (int i = first; i < first + count; ++i) {
        const ComponentRow &row = rows[i];
        auto *radio = new QRadioButton(QString::fromUtf8(row.caption));
        radio->setObjectName(QStringLiteral("switch-") + QLatin1String(row.name));
        // One button group spans both boxes. Radio buttons are otherwise exclusive only among
        // siblings, and each box could then have its own checked switch. The id i is what
        // setColorSwitch and the click handler look up.
        m_switchButtons->addButton(radio, i);
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("edit-") + QLatin1String(row.name));
        // Trimmed because the hue caption ends in a space.
        edit->setAccessibleName(radio->text().trimmed());
        edit->setFixedSize(38, 20);
        edit->setAlignment(Qt::AlignRight);
        const ColorComponent component = row.component;
        // textEdited fires for typing but not for setText, so the texts written by showColor do
        // not come back as new edits.
        connect(edit, &QLineEdit::textEdited, this,
                [this, component](const QString &text) { applyText(component, text); });
        // On Enter or loss of focus the text is rewritten from m_color, which replaces input that
        // was not accepted and puts accepted input into its standard form.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, component] {
            edit->setText(componentText(component, m_color.component(component), m_textKind));
        });
        m_edits[i] = edit;
        layout->addWidget(radio, i - first, 0);
        layout->addWidget(edit, i - first, 1);
        layout->addWidget(new QLabel(QString::fromUtf8(row.unit)), i - first, 2);
    }
    return group;
}

// The null source matches no part, so every edit, the hex entry and the palette are refreshed.
void ColorPickerForm::setColor(QRgb rgb)
{
    paintSwatch(m_oldSwatch, rgb);
    showColor(PickerColor::fromRgb(rgb), nullptr);
}

void ColorPickerForm::setColorSwitch(ColorComponent component)
{
    m_switch = component;
    // Ids follow the order of ColorComponent, so the enumerator serves directly as the button id.
    m_switchButtons->button(int(component))->setChecked(true);
    m_field->setColor(m_color, m_switch);
    m_slider->setColor(m_color, m_switch);
}

QVector<QRgb> ColorPickerForm::temporaryPalette() const
{
    return m_palette->colors();
}

void ColorPickerForm::setTemporaryPalette(const QVector<QRgb> &colors)
{
    m_palette->setColors(colors);
    // Works on the cells just set, with the colour the form has at this moment; call setColor
    // first if both are to change.
    m_palette->selectOrPlace(m_color.rgb());
}

// Runs on each keystroke. Text that gives no value changes nothing and stays in the edit for the
// user to go on typing. Otherwise one component of a copy of m_color is replaced, and the edit is
// passed as the source so that its text and cursor are not disturbed.
void ColorPickerForm::applyText(ColorComponent component, const QString &text)
{
    if (const std::optional<int> value = parseComponentText(component, text, m_textKind)) {
        PickerColor color = m_color;
        color.setComponent(component, *value);
        showColor(color, m_edits[std::size_t(component)]);
    }
}

void ColorPickerForm::showColor(const PickerColor &color, const QObject *source)
{
    m_color = color;
    // Both surfaces are refreshed even when one of them is the source: a new value on the slider
    // changes the picture in the field, and the reverse.
    m_field->setColor(color, m_switch);
    m_slider->setColor(color, m_switch);
    for (int i = 0; i < int(std::size(rows)); ++i)
        if (m_edits[i] != source)
            m_edits[i]->setText(componentText(rows[i].component, color.component(rows[i].component), m_textKind));
    if (source != m_hex)
        m_hex->setColor(color.rgb());
    // A chosen cell already holds this colour, so the palette is not written to when the change
    // came from it.
    if (source != m_palette)
        m_palette->setCurrentColor(color.rgb());
    // The original swatch is left alone here; setColor alone repaints it, so the two can be
    // compared while editing.
    paintSwatch(m_newSwatch, color.rgb());
}
