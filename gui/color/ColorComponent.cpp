/*
 * Answers, by plain lookup, how many values a component has, which family it belongs to and which
 * two components share the field with the slider's one.
 */
#include "color/ColorComponent.h"

#include "color/HsbColor.h"

int componentSteps(ColorComponent component)
{
    return component == ColorComponent::Hue ? HsbColor::hueSteps : 256;
}

bool isHsbComponent(ColorComponent component)
{
    return component == ColorComponent::Hue || component == ColorComponent::Saturation
           || component == ColorComponent::Brightness;
}

FieldAxes fieldAxesFor(ColorComponent sliderComponent)
{
    using C = ColorComponent;
    switch (sliderComponent) {
    case C::Hue:
        return {C::Saturation, C::Brightness};
    case C::Saturation:
        return {C::Hue, C::Brightness};
    case C::Brightness:
        return {C::Hue, C::Saturation};
    case C::Red:
        return {C::Blue, C::Green};
    case C::Green:
        return {C::Red, C::Blue};
    case C::Blue:
        return {C::Green, C::Red};
    }
    // Reached only by a value that is none of the enumerators; it gets the same axes as Hue.
    return {C::Saturation, C::Brightness};
}
