/*
 * Checks the geometry and the pictures behind the palette grid and the colour field with its
 * slider. For the grid, one layout object turns an index into a cell and a point into an index,
 * and the image and the inverting frame must agree with it pixel by pixel. For the field and
 * slider, pixel positions map to component values and back, and the drawn pixels are compared with
 * colours built through PickerColor from the same mapping.
 */
#include "color/ColorFieldImage.h"
#include "color/ColorTexts.h"
#include "color/PaletteGridImage.h"

#include <gtest/gtest.h>

namespace {

PaletteGridLayout standardOnPanel()
{
    PaletteGridLayout layout;
    layout.area = QSize(292, 222);
    layout.offset = QPoint(0, 8);
    return layout; // 20 x 12 cells of 14 pixels, column by column
}

const ColorComponent allSwitches[] = {ColorComponent::Hue, ColorComponent::Saturation, ColorComponent::Brightness,
                                      ColorComponent::Red, ColorComponent::Green,      ColorComponent::Blue};

} // namespace

TEST(PaletteGridLayout, GeometryAndHitTests)
{
    PaletteGridLayout layout = standardOnPanel();
    // The grid is 20 * 14 by 12 * 14 pixels. The spare width is halved, (292 - 280) / 2 = 6, and
    // so is the spare height under the 8 reserved pixels: 8 + (214 - 168) / 2 = 31.
    EXPECT_EQ(layout.gridRect(), QRect(6, 31, 280, 168));
    // With 12 rows to a column, the cell starts at 6 + 14 and 31 + 14. It measures 15, one more
    // than the pitch of 14, because it includes the outline it shares with the next cell.
    EXPECT_EQ(layout.cellRect(13), QRect(20, 45, 15, 15)) << "index 13 is column 1, row 1; cells share outlines";
    EXPECT_EQ(layout.indexAt(QPoint(20, 45)), 13);
    EXPECT_EQ(layout.indexAt(QPoint(33, 58)), 13);
    EXPECT_EQ(layout.indexAt(QPoint(34, 45)), 25) << "the shared outline belongs to the next cell";
    // The last point that hits a cell is 6 + 279, 31 + 167. The closing outline at x = 286 is
    // drawn but belongs to no cell.
    EXPECT_EQ(layout.indexAt(QPoint(285, 198)), 239);
    EXPECT_EQ(layout.indexAt(QPoint(286, 100)), -1);
    EXPECT_EQ(layout.indexAt(QPoint(100, 30)), -1);
    layout.columnOrder = false;
    EXPECT_EQ(layout.indexAt(QPoint(20, 45)), 21) << "row by row: 1 * 20 + 1";
    EXPECT_EQ(layout.cellRect(21), QRect(20, 45, 15, 15));
}

TEST(PaletteGridImage, CellsAndTheInvertingFrame)
{
    PaletteGridLayout layout = standardOnPanel();
    const QImage image = paletteGridImage(layout, {qRgb(10, 20, 30), qRgb(200, 0, 0)}, QColor(1, 2, 3));
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3)) << "background";
    EXPECT_EQ(image.pixel(6, 31), qRgb(0, 0, 0)) << "outline";
    EXPECT_EQ(image.pixel(7, 32), qRgb(10, 20, 30));
    // Cell 0 has its outlines at x = 6 and x = 20, so its colour fills 7 to 19.
    EXPECT_EQ(image.pixel(19, 44), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(7, 46), qRgb(200, 0, 0)) << "cell 1 lies below cell 0";
    EXPECT_EQ(image.pixel(21, 33), qRgb(255, 255, 255)) << "cells beyond the list are white";

    QImage framed = image;
    const QRect cell = layout.cellRect(0);
    invertFrame(framed, cell, 2);
    EXPECT_EQ(framed.pixel(6, 31), qRgb(255, 255, 255));
    // The frame is two pixels thick, so it covers the outline and the first pixel of colour; each
    // channel becomes 255 minus itself, 10 turning into 245.
    EXPECT_EQ(framed.pixel(7, 32), qRgb(245, 235, 225));
    EXPECT_EQ(framed.pixel(9, 34), qRgb(10, 20, 30)) << "inside the frame nothing changes";
    EXPECT_EQ(framed.pixel(5, 31), qRgb(1, 2, 3)) << "outside the cell nothing changes";
    invertFrame(framed, cell, 2);
    EXPECT_EQ(framed, image) << "a second inversion removes the frame";
}

TEST(ColorFieldImage, AxesMapPixelsAndValuesBothWays)
{
    for (int length : {256, 101, 300})
        for (int steps : {256, 768}) {
            SCOPED_TRACE(QStringLiteral("length %1, steps %2").arg(length).arg(steps).toStdString());
            // With at least as many values as pixels every pixel has its own value; with more
            // pixels than values every value has a pixel.
            for (int p = 0; p < length && steps >= length; ++p) {
                ASSERT_EQ(columnOfValue(valueAtColumn(p, length, steps), length, steps), p);
                ASSERT_EQ(rowOfValue(valueAtRow(p, length, steps), length, steps), p);
            }
            // Of the six pairs, just 300 pixels with 256 steps gets here. There 44 pixels repeat a
            // value, so the trip has to start from the value, not from the pixel.
            for (int v = 0; v < steps && steps < length; ++v) {
                ASSERT_EQ(valueAtColumn(columnOfValue(v, length, steps), length, steps), v);
                ASSERT_EQ(valueAtRow(rowOfValue(v, length, steps), length, steps), v);
            }
            // The top row need not reach steps - 1: with 256 pixels and 768 steps it gives 255 *
            // 768 / 256 = 765.
            EXPECT_EQ(valueAtRow(0, length, steps), (length - 1) * steps / length) << "top is the maximum";
            EXPECT_EQ(valueAtRow(length - 1, length, steps), 0);
            EXPECT_EQ(valueAtColumn(-5, length, steps), 0) << "clamped";
            EXPECT_EQ(valueAtColumn(length + 5, length, steps), valueAtColumn(length - 1, length, steps));
        }
    EXPECT_EQ(valueAtColumn(255, 256, 256), 255);
    EXPECT_EQ(valueAtColumn(255, 256, 768), 765);
    EXPECT_EQ(columnOfValue(767, 256, 768), 255) << "values between pixel starts";
    // Three hue steps share a pixel at this length, and column 1 stands for the values 3 to 5.
    EXPECT_EQ(columnOfValue(4, 256, 768), 1);
}

TEST(ColorFieldImage, EachPixelIsTheColorItsPositionGives)
{
    // What the field and the slider show agrees with the colour made component by component,
    // for every switch.
    const PickerColor current = PickerColor::fromRgb(qRgb(0x33, 0x66, 0xCC));
    const QSize fieldSize(256, 256);
    for (ColorComponent sliderComponent : allSwitches) {
        SCOPED_TRACE(int(sliderComponent));
        const QImage field = colorFieldImage(current, sliderComponent, fieldSize);
        const FieldAxes axes = fieldAxesFor(sliderComponent);
        for (const QPoint p : {QPoint(0, 0), QPoint(255, 255), QPoint(17, 200), QPoint(128, 64), QPoint(250, 3)}) {
            PickerColor expected = current;
            expected.setComponent(axes.x, valueAtColumn(p.x(), 256, componentSteps(axes.x)));
            expected.setComponent(axes.y, valueAtRow(p.y(), 256, componentSteps(axes.y)));
            ASSERT_EQ(rgbHex(field.pixel(p)), rgbHex(expected.rgb())) << p.x() << "," << p.y();
        }
        const QImage slider = colorSliderImage(current, sliderComponent, QSize(20, 256));
        for (int y : {0, 100, 255}) {
            // The hue slider shows pure hues whatever the current colour is; the other sliders
            // vary one component of the current colour.
            PickerColor expected =
                sliderComponent == ColorComponent::Hue ? PickerColor::fromHsb({0, 255, 255}) : current;
            expected.setComponent(sliderComponent, valueAtRow(y, 256, componentSteps(sliderComponent)));
            ASSERT_EQ(rgbHex(slider.pixel(0, y)), rgbHex(expected.rgb())) << y;
            ASSERT_EQ(slider.pixel(19, y), slider.pixel(0, y));
        }
    }
    const QImage hueField = colorFieldImage(current, ColorComponent::Hue, fieldSize);
    EXPECT_EQ(rgbHex(hueField.pixel(255, 0)), rgbHex(HsbColor{current.hsb().hue, 255, 255}.toRgb()))
        << "top right of the hue field is the pure hue";
    EXPECT_EQ(hueField.pixel(0, 255), qRgb(0, 0, 0)) << "its bottom row is black";
}

TEST(ColorFieldImage, MarkerContrasts)
{
    // The marker switches between a channel sum of 383 and one of 384, about half of the largest
    // sum, 765.
    EXPECT_EQ(markerColor(qRgb(128, 128, 128)), QColor(Qt::black)) << "channel sum 384";
    EXPECT_EQ(markerColor(qRgb(128, 128, 127)), QColor(Qt::white));
}
