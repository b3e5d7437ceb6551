/*
 * Renders the field and slider pictures and converts between pixels and component values. Both
 * pictures first tabulate the value of each row or column through the same functions that
 * translate mouse positions, so a drawn pixel and a click on it agree. A Mixer then carries the
 * base colour, and the loops overwrite just the components that vary.
 */
#include "color/ColorFieldImage.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace {

// The colour with one more component set; for the RGB components the HSB value is not needed, so
// the cheap channel arithmetic is used instead of a full PickerColor update.
struct Mixer {
    HsbColor hsb;
    QRgb rgb;

    void set(ColorComponent component, int value)
    {
        switch (component) {
        case ColorComponent::Hue:
            hsb.hue = value;
            break;
        case ColorComponent::Saturation:
            hsb.saturation = value;
            break;
        case ColorComponent::Brightness:
            hsb.brightness = value;
            break;
        case ColorComponent::Red:
            rgb = qRgb(value, qGreen(rgb), qBlue(rgb));
            break;
        case ColorComponent::Green:
            rgb = qRgb(qRed(rgb), value, qBlue(rgb));
            break;
        case ColorComponent::Blue:
            rgb = qRgb(qRed(rgb), qGreen(rgb), value);
            break;
        }
    }
    // hsbFamily must match the components passed to set(): an HSB change does not reach rgb, nor a
    // channel change hsb, so the wrong family would give back the unchanged colour.
    QRgb result(bool hsbFamily) const { return hsbFamily ? hsb.toRgb() : rgb; }
};

// Needs a length of at least 0; with 0 the loop never reaches the division by length.
std::vector<int> axisValues(int length, int steps, bool upwards)
{
    std::vector<int> values(length);
    for (int p = 0; p < length; ++p)
        values[p] = upwards ? valueAtRow(p, length, steps) : valueAtColumn(p, length, steps);
    return values;
}

// The last pixel p whose value p * steps div length is not above value.
int pixelOfValue(int value, int length, int steps)
{
    // p * steps div length <= value means p * steps < (value + 1) * length, hence the - 1 before
    // dividing. With 768 steps on 256 pixels, value 100 gives (101 * 256 - 1) / 768 = 33, and
    // pixel 33 stands for 99..101.
    return qBound(0, ((value + 1) * length - 1) / steps, length - 1);
}

} // namespace

int valueAtColumn(int x, int width, int steps)
{
    return qBound(0, x, width - 1) * steps / width;
}

int valueAtRow(int y, int height, int steps)
{
    // Rows count down from the top, so y is mirrored first: the bottom row gives 0, and the top
    // row of 256 gives 255 * 768 / 256 = 765 for hue.
    return (height - 1 - qBound(0, y, height - 1)) * steps / height;
}

int columnOfValue(int value, int width, int steps)
{
    return pixelOfValue(value, width, steps);
}

int rowOfValue(int value, int height, int steps)
{
    return height - 1 - pixelOfValue(value, height, steps);
}

QImage colorFieldImage(const PickerColor &color, ColorComponent sliderComponent, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size gives a null image; returning here keeps the tables and scan lines below to
    // positive sizes.
    if (image.isNull())
        return image;
    const FieldAxes axes = fieldAxesFor(sliderComponent);
    const bool hsbFamily = isHsbComponent(sliderComponent);
    const std::vector<int> xs = axisValues(size.width(), componentSteps(axes.x), false);
    const std::vector<int> ys = axisValues(size.height(), componentSteps(axes.y), true);
    Mixer mixer{color.hsb(), color.rgb()};
    for (int y = 0; y < size.height(); ++y) {
        // The row's component is set once and stays while the inner loop replaces the other; the
        // third is never written and so remains that of color.
        mixer.set(axes.y, ys[y]);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            mixer.set(axes.x, xs[x]);
            line[x] = mixer.result(hsbFamily);
        }
    }
    return image;
}

QImage colorSliderImage(const PickerColor &color, ColorComponent sliderComponent, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const std::vector<int> values = axisValues(size.height(), componentSteps(sliderComponent), true);
    Mixer mixer{color.hsb(), color.rgb()};
    // At zero saturation or brightness every hue looks alike, so the strip would be one flat
    // colour if it kept those of color.
    if (sliderComponent == ColorComponent::Hue)
        mixer.hsb = HsbColor{0, 255, 255};
    for (int y = 0; y < size.height(); ++y) {
        mixer.set(sliderComponent, values[y]);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + size.width(), mixer.result(isHsbComponent(sliderComponent)));
    }
    return image;
}

QColor markerColor(QRgb rgb)
{
    return qRed(rgb) + qGreen(rgb) + qBlue(rgb) >= 384 ? Qt::black : Qt::white;
}
