#pragma once
// Where the number or dot controller sits over the picture (CtrlPosition in a project file).

#include "generator/ChoiceTable.h"

enum class ControllerAlignment {
    TopRight = 0,
    TopCentre = 1,
    TopLeft = 2,
    BottomRight = 3,
    BottomCentre = 4,
    BottomLeft = 5,
};

struct ControllerAlignmentChoice {
    ControllerAlignment value;
    const char *label;
};

inline constexpr ControllerAlignmentChoice controllerAlignmentChoices[] = {
    {ControllerAlignment::TopRight, "上右寄"},     {ControllerAlignment::TopCentre, "上中央"},
    {ControllerAlignment::TopLeft, "上左寄"},      {ControllerAlignment::BottomRight, "下右寄"},
    {ControllerAlignment::BottomCentre, "下中央"}, {ControllerAlignment::BottomLeft, "下左寄"},
};
static_assert(listsChoicesInOrder(controllerAlignmentChoices));

// A number outside the table sits at the top right when below the table and at the bottom right
// when above it, as the page has always placed it.
constexpr bool isAtBottom(ControllerAlignment alignment)
{
    return alignment >= ControllerAlignment::BottomRight;
}

constexpr bool isCentred(ControllerAlignment alignment)
{
    return alignment == ControllerAlignment::TopCentre || alignment == ControllerAlignment::BottomCentre;
}

constexpr bool isAtLeft(ControllerAlignment alignment)
{
    return alignment == ControllerAlignment::TopLeft || alignment == ControllerAlignment::BottomLeft;
}
