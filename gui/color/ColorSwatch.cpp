/*
 * Keeps a colour and a percentage and passes both to drawAlphaSwatch when painting. The stored
 * colour is forced opaque, so transparency comes from the percentage alone.
 */
#include "color/ColorSwatch.h"

#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Effects.h"

#include <QPainter>
#include <algorithm>

ColorSwatch::ColorSwatch(QWidget *parent) : QWidget(parent) {}

void ColorSwatch::setColor(QRgb rgb)
{
    m_color = rgb | 0xFF000000u;
    update();
}

void ColorSwatch::setOpacity(int percent)
{
    m_opacity = std::clamp(percent, 0, 100);
    update();
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawAlphaSwatch(painter, rect(), makeColor(qRed(m_color), qGreen(m_color), qBlue(m_color)), m_opacity);
}
