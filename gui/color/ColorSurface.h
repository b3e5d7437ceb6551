#pragma once
// The colour dialog's field or slider: shows colorFieldImage / colorSliderImage inside a
// one-pixel frame with a marker at the current colour (a 9-pixel circle in the field, a line in
// the slider), and turns a left press or drag into a new colour. Positions dragged outside are
// clamped to the edge; other buttons do nothing.
// UI thread only.

#include "color/PickerColor.h"

#include <QImage>
#include <QWidget>

class ColorSurface : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Field, Slider };
    // Content sizes in pixels: the field is 256 x 256, the slider 20 x 256.
    static constexpr int fieldSide = 256;
    static constexpr int sliderWidth = 20;

    explicit ColorSurface(Kind kind, QWidget *parent = nullptr);

    PickerColor color() const { return m_color; }
    ColorComponent sliderComponent() const { return m_sliderComponent; }
    void setColor(const PickerColor &color, ColorComponent sliderComponent);
    // Where the colour picture lies in the widget.
    QRect contentRect() const;
    // The colour a press at a widget point gives.
    PickerColor colorAt(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void colorEdited(const PickerColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawMarker(QPainter &painter) const;

    Kind m_kind;
    PickerColor m_color;
    ColorComponent m_sliderComponent = ColorComponent::Hue;
    QImage m_image;
    // The field depends only on the switch and the slider's value; it is redrawn when they change.
    int m_imageKey = -1;
    bool m_dragging = false;
};
