/*
 * Keeps the settings of the colour dialog between uses. Each execute() copies them into a new
 * form, runs it modally and copies the results back once it has been accepted.
 */
#include "color/ColorPickerDialog.h"

#include "color/ColorPickerForm.h"

ColorPickerDialog::ColorPickerDialog(QObject *parent)
    : QObject(parent), m_title(QStringLiteral("色の選択")), m_color(qRgb(0, 0, 0)),
      m_palette({
          qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),           // red, lime, blue, yellow
          qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 255),                      // aqua, fuchsia, white
          qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 128), qRgb(128, 128, 0),           // maroon, green, navy, olive
          qRgb(0, 128, 128), qRgb(128, 0, 128), qRgb(128, 128, 128), qRgb(192, 192, 192), // teal, purple, grey, silver
      })
{
    // The 15 colours above fill the first cells; the remaining 13 of the 28 become black.
    m_palette.resize(temporaryPaletteSize, qRgb(0, 0, 0));
}

QRgb ColorPickerDialog::temporaryColor(int index) const
{
    return m_palette.value(index, qRgb(0, 0, 0));
}

void ColorPickerDialog::setTemporaryColor(int index, QRgb rgb)
{
    if (index >= 0 && index < temporaryPaletteSize)
        m_palette[index] = rgb | 0xFF000000u;
}

bool ColorPickerDialog::execute(QWidget *parent, std::optional<QPoint> position)
{
    ColorPickerForm form(m_textKind, parent);
    form.setWindowTitle(m_title);
    form.setColorSwitch(m_switch);
    form.setColor(m_color);
    // Has to follow setColor: the form looks up its current colour among these cells, or places it
    // there, as soon as they are set.
    form.setTemporaryPalette(m_palette);
    connect(&form, &ColorPickerForm::colorHovered, this, &ColorPickerDialog::colorHovered);
    if (position)
        form.move(*position);
    // The form lives on the stack, so its results are read before this function returns.
    if (form.exec() != QDialog::Accepted)
        return false;
    m_palette = form.temporaryPalette();
    m_color = form.color();
    m_switch = form.colorSwitch();
    return true;
}
