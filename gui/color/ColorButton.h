#pragma once
// A colour button: a 24 x 20 swatch of its colour at its opacity (0..100 %) with a small drop-down
// mark. A left press opens the colour panel under it (ColorPopup) showing the button's colour and
// opacity and the palette of the shared palette index (or the button's own). When the panel closes,
// unless it was cancelled: the opacity is taken from the panel, then, unless the full dialog was
// asked for, the colour is set to the picked one, colorSelected and changed are signalled; the
// panel is freed; when the dialog was asked for it is shown at the panel's place, starting from
// the panel's picked colour, and OK sets the colour with colorSelected and changed; the button
// repaints, and popupClosed is signalled last.
// Only one panel is open at a time: pressing a button while another's panel is open only closes
// that panel. Setting the colour, opacity or texts from code does not signal.
// By keyboard: the button takes focus (Tab or a click) and shows it with the style's focus frame
// over its edges (the program's styles draw a ring in the highlight colour, see FocusRingStyle); Space, Enter or Alt+Down open the panel with its grid focused (see
// PaletteGrid), and when the panel closes the focus is back on the button. For assistive
// technology the button is a button whose value is colorText() (see ColorButtonAccessible.h).
// Texts: colorHex() is RRGGBB; rgbaText() is RRGGBB followed by the opacity in two hex digits
// (100 % gives "64"). Reading: a text shorter than six characters is white in setColorHex and
// black at 100 % in setRgbaText; an opacity above 100 becomes 100.
// UI thread only.

#include <QPointer>
#include <QRgb>
#include <QWidget>

class ColorPickerDialog;
class ColorPopup;

class ColorButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int fullOpacity = 100;

    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

    QRgb color() const { return m_color; }
    void setColor(QRgb rgb);
    int alpha() const { return m_alpha; }
    // Clamped to 0..100.
    void setAlpha(int percent);
    // Whether the panel offers the opacity spin; without it the opacity stays as set.
    bool usesAlpha() const { return m_usesAlpha; }
    void setUsesAlpha(bool on) { m_usesAlpha = on; }

    QString colorHex() const;
    void setColorHex(const QString &rrggbb);
    // "#RRGGBB", and for a button that uses the opacity " (透過度 N)" after it.
    QString colorText() const;
    QString rgbaText() const;
    void setRgbaText(const QString &rrggbbaa);

    // The palette (0..4, see BuiltinPaletteNames) the panel shows. With the shared index in use,
    // setting the button's index sets the shared one too.
    int colorSetIndex() const { return m_colorSetIndex; }
    void setColorSetIndex(int index);
    bool usesSharedColorSet() const { return m_usesSharedColorSet; }
    void setUsesSharedColorSet(bool on) { m_usesSharedColorSet = on; }
    // The index shared by all colour buttons; 0 (STD) when the program starts.
    static int sharedColorSetIndex();
    static void setSharedColorSetIndex(int index);

    void setDialogButtonShown(bool on) { m_dialogButtonShown = on; }
    void setDialogButtonText(const QString &text) { m_dialogButtonText = text; }
    void setPopupBackground(const QColor &color) { m_popupBackground = color; }

    // Opens the panel (as a left press does), or only closes another button's open panel.
    void openPopup();
    // Starts closing the open panel, as the close button does.
    void closePopup();
    ColorPopup *popup() const;
    // The button whose panel is open (until its close is finished), if any.
    static ColorButton *buttonWithOpenPopup();

    QSize sizeHint() const override;

signals:
    void colorSelected(QRgb rgb);
    void changed();
    void colorHovered(QRgb rgb);
    void closeClicked();
    void popupClosed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void popupFinished();
    void runColorDialog(QRgb start, QPoint position);
    void announceColor();

    QRgb m_color;
    int m_alpha = fullOpacity;
    bool m_usesAlpha = false;
    int m_colorSetIndex = 0;
    bool m_usesSharedColorSet = true;
    bool m_dialogButtonShown = true;
    QString m_dialogButtonText;
    QColor m_popupBackground = Qt::white;
    QPointer<ColorPopup> m_popup;
    ColorPickerDialog *m_dialog = nullptr;
};
