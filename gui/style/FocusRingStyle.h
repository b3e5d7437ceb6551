#pragma once
// Fusion with a focus that shows: the control holding the keyboard focus gets a two-pixel ring in
// the palette's highlight colour (Fusion's own hint is a faint line that vanishes on the dark
// palette). Buttons, check boxes, radio buttons and every other control drawing a focus frame.

#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
