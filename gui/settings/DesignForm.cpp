/*
 * Moves design values between a GallerySettings object and the dialog's controls, row by row along
 * the binding table. The constructor resolves each binding once to a live control and its property
 * descriptors; showing and storing then walk those rows and pick the accessor by the binding's
 * form. showRow and storeRow mirror each other, so a form handled in one needs its counterpart in
 * the other. They also share the pair of times kept in a Real row: showing writes it, storing
 * reads it.
 */
#include "settings/DesignForm.h"

#include "base/SizeText.h"
#include "build/FactoryTable.h"
#include "color/ColorButton.h"
#include "generator/PublishedProperties.h"
#include "imaging/pixels/ColorOps.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Casts a bound control to the class its use requires. A mismatch between the binding table and
// the built dialog ends the program with the control's name, so callers use the result without a
// null check.
template <typename T> T *as(QObject *control)
{
    auto *typed = qobject_cast<T *>(control);
    if (!typed)
        qFatal("design form: control %s is not a %s", qPrintable(control->objectName()),
               T::staticMetaObject.className());
    return typed;
}

// A null name is legal and gives null, which is how a binding without a second property gets
// through; an unknown name ends the program.
const PublishedProperty *propertyNamed(const char *name)
{
    if (!name)
        return nullptr;
    const PublishedProperty *property = findPublishedProperty(QLatin1String(name));
    if (!property)
        qFatal("design form: no published property %s", name);
    return property;
}

// With TemplateKeepingSizes both the KeptWhileIgnoringSizes and the Kept rows are left out, with
// Template just the Kept rows, and with Settings none.
bool skipped(TemplateRule rule, ShowMode mode)
{
    switch (rule) {
    case TemplateRule::Applied:
        return false;
    case TemplateRule::KeptWhileIgnoringSizes:
        return mode == ShowMode::TemplateKeepingSizes;
    case TemplateRule::Kept:
        return mode != ShowMode::Settings;
    }
    // A rule not listed above counts as applied, so its row is shown.
    return false;
}

// An index lives either in a combo box or in a button group, where the button ids play the part of
// the index and so have to match the stored values.
void showIndex(QObject *control, int index)
{
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
        return;
    }
    QButtonGroup *group = as<QButtonGroup>(control);
    // Without a button of that index none is checked, as a list shows no item.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons()) {
        // The blocker in showRow covers the group object; each button emits its own toggled
        // signal, which has to be silenced separately.
        const QSignalBlocker blocker(button);
        button->setChecked(group->id(button) == index);
    }
    // Exclusive again before the user can click, so that choosing one button releases the other.
    group->setExclusive(true);
}

// The reverse of showIndex: a list without a current item and a group without a checked button
// both give -1.
int indexOf(QObject *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentIndex();
    return as<QButtonGroup>(control)->checkedId();
}

QRgb rgbOf(Color c)
{
    const Rgb rgb = splitColor(c);
    return qRgb(rgb.r, rgb.g, rgb.b);
}

} // namespace

// Builds one row per binding in table order, which is also the order of showing, storing and
// looking for an invalid size. The controls must already exist below root with their object names
// set. The rows hold plain pointers and own nothing, so the form must not be used once the
// controls are gone.
DesignForm::DesignForm(QObject *root)
{
    for (const DesignBinding &binding : designBindings()) {
        // Searching for QObject instead of QWidget also finds a QButtonGroup, which is not a
        // widget.
        QObject *control = root->findChild<QObject *>(QLatin1String(binding.control));
        if (!control)
            qFatal("design form: no control %s", binding.control);
        m_rows.push_back({&binding, control, propertyNamed(binding.property), propertyNamed(binding.secondProperty)});
    }
}

// Knows bound controls only: a name absent from the binding table gives null even if the dialog
// has a control so named.
QObject *DesignForm::control(const char *name) const
{
    for (const Row &row : m_rows) {
        if (qstrcmp(row.binding->control, name) == 0)
            return row.control;
    }
    return nullptr;
}

// A row left out by the mode keeps what its control holds, so a later store writes that content
// and not the value from settings.
void DesignForm::show(const GallerySettings &settings, ShowMode mode) const
{
    for (const Row &row : m_rows) {
        if (!skipped(row.binding->templateRule, mode))
            showRow(row, settings);
    }
}

QComboBox *DesignForm::invalidSize() const
{
    for (const Row &row : m_rows) {
        if (row.binding->form != BindingForm::SizeText)
            continue;
        auto *list = as<QComboBox>(row.control);
        if (!parseSizeText(list->currentText()))
            return list;
    }
    return nullptr;
}

bool DesignForm::store(GallerySettings &settings) const
{
    // Every size text is checked before the first write, so a refused store leaves settings
    // untouched.
    if (invalidSize())
        return false;
    storeShown(settings);
    return true;
}

void DesignForm::storeShown(GallerySettings &settings) const
{
    for (const Row &row : m_rows) {
        if (row.binding->form != BindingForm::SizeText || parseSizeText(as<QComboBox>(row.control)->currentText()))
            storeRow(row, settings);
    }
}

void DesignForm::onChange(QObject *context, const std::function<void()> &changed) const
{
    for (const Row &row : m_rows) {
        QObject *control = row.control;
        if (auto *color = qobject_cast<ColorButton *>(control))
            QObject::connect(color, &ColorButton::changed, context, changed);
        else if (auto *list = qobject_cast<QComboBox *>(control))
            QObject::connect(list, &QComboBox::currentTextChanged, context, changed);
        else if (auto *group = qobject_cast<QButtonGroup *>(control))
            QObject::connect(group, &QButtonGroup::idToggled, context, changed);
        else if (auto *box = qobject_cast<QAbstractButton *>(control))
            QObject::connect(box, &QAbstractButton::toggled, context, changed);
        else if (auto *spin = qobject_cast<QSpinBox *>(control))
            QObject::connect(spin, &QSpinBox::valueChanged, context, changed);
        else
            QObject::connect(as<QDoubleSpinBox>(control), &QDoubleSpinBox::valueChanged, context, changed);
    }
}

void DesignForm::showRow(const Row &row, const GallerySettings &settings) const
{
    QObject *control = row.control;
    const QSignalBlocker blocker(control);
    const PublishedProperty &property = *row.property;
    switch (row.binding->form) {
    case BindingForm::SizeText:
        // Set as edit text, so a size that is not among the list's items can be shown too.
        as<QComboBox>(control)->setEditText(
            sizeText(property.integer(settings), row.secondProperty->integer(settings)));
        break;
    case BindingForm::ItemIndex:
        showIndex(control, property.integer(settings));
        break;
    case BindingForm::Number:
        as<QSpinBox>(control)->setValue(property.integer(settings));
        break;
    case BindingForm::Real: {
        auto *spin = as<QDoubleSpinBox>(control);
        row.storedSeconds = property.of<double>(settings);
        spin->setValue(row.storedSeconds);
        // Read back because setValue rounds to the spin's decimals. With two decimals, 1.234 is
        // shown as 1.23; storing finds 1.23 unchanged and writes 1.234, but after a change to 1.24
        // it writes 1.24.
        row.shownSeconds = spin->value();
        break;
    }
    case BindingForm::Check:
        as<QAbstractButton>(control)->setChecked(property.of<bool>(settings));
        break;
    case BindingForm::ColorText:
        as<ColorButton>(control)->setColorHex(property.of<QString>(settings));
        break;
    case BindingForm::ColorAlphaText:
        as<ColorButton>(control)->setRgbaText(property.of<QString>(settings));
        break;
    case BindingForm::ColorValue:
        as<ColorButton>(control)->setColor(rgbOf(property.integer(settings)));
        break;
    case BindingForm::ButtonStyle:
        as<QSpinBox>(control)->setValue(buttonStyle(settings));
        break;
    }
}

void DesignForm::storeRow(const Row &row, GallerySettings &settings) const
{
    QObject *control = row.control;
    const PublishedProperty &property = *row.property;
    switch (row.binding->form) {
    case BindingForm::SizeText: {
        // Dereferenced without a test: storeShown, the one caller, passes a SizeText row only when
        // its text parses.
        const QSize size = *parseSizeText(as<QComboBox>(control)->currentText());
        property.setInteger(settings, size.width());
        row.secondProperty->setInteger(settings, size.height());
        break;
    }
    case BindingForm::ItemIndex:
        property.setInteger(settings, indexOf(control));
        break;
    case BindingForm::Number:
        property.setInteger(settings, as<QSpinBox>(control)->value());
        break;
    case BindingForm::Real: {
        const double seconds = as<QDoubleSpinBox>(control)->value();
        // Exact comparison of doubles works here, since both sides come from value() of the same
        // spin and an untouched spin returns the same number.
        property.of<double>(settings) = seconds == row.shownSeconds ? row.storedSeconds : seconds;
        break;
    }
    case BindingForm::Check:
        property.of<bool>(settings) = as<QAbstractButton>(control)->isChecked();
        break;
    case BindingForm::ColorText:
        property.of<QString>(settings) = as<ColorButton>(control)->colorHex();
        break;
    case BindingForm::ColorAlphaText:
        property.of<QString>(settings) = as<ColorButton>(control)->rgbaText();
        break;
    case BindingForm::ColorValue: {
        const QRgb rgb = as<ColorButton>(control)->color();
        property.setInteger(settings, makeColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        break;
    }
    case BindingForm::ButtonStyle:
        setButtonStyle(settings, as<QSpinBox>(control)->value());
        break;
    }
}
