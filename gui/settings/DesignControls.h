#pragma once
// Makers of the design settings dialog's controls, each named (object name) as the binding table
// and the ini file know it, so the pages read as lists of controls.
// UI thread only.

#include <QStringList>

class ColorButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

QCheckBox *namedCheckBox(const char *name, const QString &text, const QString &hint = {});
// A list with fixed items, or (editable) one whose text the user may also type.
QComboBox *namedList(const char *name, const QStringList &items, bool editable = false);
QSpinBox *namedSpin(const char *name, int minimum, int maximum, int step = 1);
// Seconds over the range a gallery takes (0 to maxStoredSeconds), shown with two decimals.
QDoubleSpinBox *namedSecondsSpin(const char *name);
ColorButton *namedColorButton(const char *name, bool usesAlpha = false);

// A titled group whose rows are "label: field".
QGroupBox *formGroup(const QString &title, QFormLayout *&rows);
// Widgets side by side, left-aligned, as one field of a form row.
QWidget *inRow(std::initializer_list<QWidget *> widgets);
// The label of a form row whose field is a row of widgets: it is the buddy of the one control it
// is about, and its text that control's accessible name.
QLabel *labelFor(QWidget *control, const QString &text);
