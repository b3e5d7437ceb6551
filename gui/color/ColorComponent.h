#pragma once
// The six components a colour is edited by: hue, saturation and brightness of the 768-step hue
// model, and the red, green and blue channels. The colour dialog's switch names the component its
// slider sets; the other two of the same family span the field.

enum class ColorComponent { Hue, Saturation, Brightness, Red, Green, Blue };

// The field's horizontal and vertical components for a slider component.
struct FieldAxes {
    ColorComponent x;
    ColorComponent y;
};

// How many values a component takes: 768 for hue, 256 for the others.
int componentSteps(ColorComponent component);
bool isHsbComponent(ColorComponent component);
FieldAxes fieldAxesFor(ColorComponent sliderComponent);
