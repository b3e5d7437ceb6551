#pragma once
// The form of the colour dialog "色の選択": a 256 x 256 field and a slider for the component the
// switch names, the switch itself (hue, saturation, brightness, red, green, blue) with an edit for
// each component (degrees, percent, and 0..255 in the chosen text kind), a "#RRGGBB" entry, the
// new and the original colour, and the 28-cell temporary palette whose current cell follows the
// colour being edited. Every part is bound through one table of components; a change from any
// part updates all the others. Typed values that are not accepted leave the colour unchanged.
// By keyboard: Tab goes through the switches with their edits, the hex entry, OK and キャンセル;
// Enter is OK, Esc キャンセル. Each edit is named after its switch for assistive technology.
// UI thread only. The parts carry object names ("field", "slider", "palette", "hex", "edit-hue" …,
// "switch-hue" …) for tests and screenshots.

#include "color/ColorTexts.h"
#include "color/PickerColor.h"

#include <QDialog>
#include <QVector>
#include <array>

class ColorSurface;
class HexColorEdit;
class QButtonGroup;
class QFrame;
class QLineEdit;
class TemporaryPalette;

class ColorPickerForm : public QDialog {
    Q_OBJECT

public:
    explicit ColorPickerForm(ChannelTextKind textKind, QWidget *parent = nullptr);

    QRgb color() const { return m_color.rgb(); }
    // Also the original colour shown beside the new one.
    void setColor(QRgb rgb);
    ColorComponent colorSwitch() const { return m_switch; }
    void setColorSwitch(ColorComponent component);
    QVector<QRgb> temporaryPalette() const;
    // Sets the cells; then the cell holding the colour becomes current, or the colour goes into
    // the last cell.
    void setTemporaryPalette(const QVector<QRgb> &colors);

signals:
    // The colour under a press or drag in the field or the slider.
    void colorHovered(QRgb rgb);

private:
    QWidget *makeSwitchGroup(const QString &title, int first, int count);
    // Updates every part but the one the change came from.
    void showColor(const PickerColor &color, const QObject *source);
    void applyText(ColorComponent component, const QString &text);

    ChannelTextKind m_textKind;
    PickerColor m_color;
    ColorComponent m_switch = ColorComponent::Hue;
    ColorSurface *m_field;
    ColorSurface *m_slider;
    TemporaryPalette *m_palette;
    HexColorEdit *m_hex;
    QFrame *m_newSwatch;
    QFrame *m_oldSwatch;
    QButtonGroup *m_switchButtons;
    std::array<QLineEdit *, 6> m_edits{};
};
