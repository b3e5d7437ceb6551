/*
 * Creates the dialog's widgets with their ranges, hints and object names already set. The makers
 * give their results no parent, so the caller has to put each one into a layout or under a parent,
 * which then owns it. named sets the object name and hands back the same pointer with its own
 * type, so a maker can go on configuring the widget.
 */
#include "settings/DesignControls.h"

#include "build/SettingsCheck.h"
#include "color/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

QCheckBox *namedCheckBox(const char *name, const QString &text, const QString &hint)
{
    auto *box = named(new QCheckBox(text), name);
    box->setToolTip(hint);
    return box;
}

QComboBox *namedList(const char *name, const QStringList &items, bool editable)
{
    auto *list = named(new QComboBox, name);
    list->setEditable(editable);
    // Otherwise pressing Enter would add the typed text to the list as a new item.
    if (editable)
        list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(items);
    return list;
}

QSpinBox *namedSpin(const char *name, int minimum, int maximum, int step)
{
    auto *spin = named(new QSpinBox, name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

QDoubleSpinBox *namedSecondsSpin(const char *name)
{
    auto *spin = named(new QDoubleSpinBox, name);
    spin->setDecimals(2);
    spin->setRange(0, maxStoredSeconds);
    spin->setSingleStep(1);
    return spin;
}

ColorButton *namedColorButton(const char *name, bool usesAlpha)
{
    auto *button = named(new ColorButton, name);
    button->setUsesAlpha(usesAlpha);
    return button;
}

QGroupBox *formGroup(const QString &title, QFormLayout *&rows)
{
    auto *group = new QGroupBox(title);
    // The group owns the layout; rows only lends it to the caller for adding fields.
    rows = new QFormLayout(group);
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    rows->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return group;
}

QWidget *inRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    // Without margins of its own the row lines up with fields that are single widgets.
    layout->setContentsMargins(0, 0, 0, 0);
    // addWidget makes the row the parent of each widget.
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

QLabel *labelFor(QWidget *control, const QString &text)
{
    auto *label = new QLabel(text);
    label->setBuddy(control);
    // Assistive technology looks for a buddy label only among the control's siblings.
    control->setAccessibleName(text);
    return label;
}
