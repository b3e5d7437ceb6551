#pragma once
// The colour dialog "色の選択" as a reusable component: it keeps the colour, the switch, the text
// kind of the red, green and blue edits and the 28-cell temporary palette between uses, and shows
// a fresh ColorPickerForm for each execute(). Only OK changes what it keeps; Esc, キャンセル and
// closing the window leave everything as it was.
// UI thread only.

#include "color/ColorTexts.h"

#include <QObject>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QVector>
#include <optional>

class QWidget;

class ColorPickerDialog : public QObject {
    Q_OBJECT

public:
    static constexpr int temporaryPaletteSize = 28;

    explicit ColorPickerDialog(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QRgb color() const { return m_color; }
    void setColor(QRgb rgb) { m_color = rgb | 0xFF000000u; }
    ColorComponent colorSwitch() const { return m_switch; }
    void setColorSwitch(ColorComponent component) { m_switch = component; }
    ChannelTextKind textKind() const { return m_textKind; }
    void setTextKind(ChannelTextKind kind) { m_textKind = kind; }
    // Cells 0..27; other indices give black and are not stored.
    QRgb temporaryColor(int index) const;
    void setTemporaryColor(int index, QRgb rgb);

    // Shows the form modally, at position when one is given. The colour becomes the current cell
    // of the temporary palette (or goes into its last cell). On OK the colour, the switch and the
    // palette are taken over and true is returned.
    bool execute(QWidget *parent = nullptr, std::optional<QPoint> position = std::nullopt);

signals:
    // The colour under a press or drag in the form's field or slider.
    void colorHovered(QRgb rgb);

private:
    QString m_title;
    QRgb m_color;
    ColorComponent m_switch = ColorComponent::Hue;
    ChannelTextKind m_textKind = ChannelTextKind::Decimal;
    QVector<QRgb> m_palette;
};
