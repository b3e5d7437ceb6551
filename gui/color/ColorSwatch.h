#pragma once
// A colour shown at an opacity in percent over a hatched ground, outlined in black (drawAlphaSwatch):
// the colour panel's picked and hovered colours.
// UI thread only.

#include <QRgb>
#include <QWidget>

class ColorSwatch : public QWidget {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    QRgb color() const { return m_color; }
    void setColor(QRgb rgb);
    int opacity() const { return m_opacity; }
    // Clamped to 0..100.
    void setOpacity(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRgb m_color = qRgb(255, 255, 255);
    int m_opacity = 100;
};
