#pragma once
// The colour panel of the colour buttons: a palette grid of 292 x 222 pixels with, above the grid,
// the picked colour (a swatch at the chosen opacity), its "#RRGGBB" entry and the opacity spin
// "透過度:" (0..100 in steps of 10), a close button at the top right, and below the grid the hovered
// colour (swatch and "#RRGGBB") and the button "色作成" that asks for the full colour dialog.
// Picking a cell, or typing an accepted hex text, changes the picked colour; hovering only shows
// the hovered colour, unless hovering is set to pick. The panel decides nothing about closing: its
// window (ColorPopup) does, using partAt() and isEditing().
// By keyboard: the grid's keys (see PaletteGrid), and Tab through the grid, the hex entry, the
// opacity spin and "色作成". The grid's accessible description is the hovered colour.
// UI thread only. The parts carry object names ("hex", "opacity", "close", "dialog") for tests.

#include "color/PaletteGrid.h"

class ColorSwatch;
class HexColorEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

class ColorPanel : public PaletteGrid {
    Q_OBJECT

public:
    static constexpr int panelWidth = 292;
    static constexpr int panelHeight = 222;
    static constexpr int fullOpacity = 100;

    // The parts a mouse position can be over, by their rectangles (hidden parts included).
    enum class Part { HexEdit, OpacitySpin, CloseButton, Elsewhere };

    explicit ColorPanel(QWidget *parent = nullptr);

    // Shows rgb as the picked colour: swatch, hex entry and the framed grid cell holding it.
    void showPickedColor(QRgb rgb);
    QRgb pickedRgb() const { return pickedColor().rgb(); }
    int opacity() const;
    void setOpacity(int percent);

    bool usesOpacity() const { return m_usesOpacity; }
    void setUsesOpacity(bool on);
    void setCloseButtonShown(bool on);
    void setDialogButtonShown(bool on);
    void setDialogButtonText(const QString &text);
    // Hovering a cell picks it, except while the user is editing.
    void setPickOnHover(bool on) { m_pickOnHover = on; }

    Part partAt(QPoint point) const;
    // The user is in the hex entry or has the mouse over the opacity spin.
    bool isEditing() const { return m_inHexEdit || m_overSpin; }

    HexColorEdit *hexEdit() const { return m_hex; }
    QSpinBox *opacitySpin() const { return m_opacity; }

signals:
    void closeClicked();
    void dialogRequested();
    // The hovered colour changed.
    void colorHovered(QRgb rgb);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showHovered(const QColor &color);

    ColorSwatch *m_pickedSwatch;
    HexColorEdit *m_hex;
    QLabel *m_opacityLabel;
    QSpinBox *m_opacity;
    ColorSwatch *m_hoveredSwatch;
    QLabel *m_hoveredText;
    QToolButton *m_close;
    QPushButton *m_dialog;
    bool m_usesOpacity = true;
    bool m_pickOnHover = false;
    bool m_inHexEdit = false;
    bool m_overSpin = false;
};
