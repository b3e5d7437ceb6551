#pragma once
// The controller under or over the gallery's pictures (ControllerType in a project file).

#include "generator/ChoiceTable.h"

enum class ControllerType {
    Thumbnails = 0, // a strip of thumbnails under the pictures
    Numbers = 1,    // numbered buttons over the pictures
    Dots = 2,       // dots over the pictures
    None = 3,       // previous and next buttons only
};

struct ControllerTypeChoice {
    ControllerType value;
    const char *identifier; // the plug-in's controller option and the command line's --controller
    const char *label;
};

inline constexpr ControllerTypeChoice controllerTypeChoices[] = {
    {ControllerType::Thumbnails, "thumb", "サムネイル"},
    {ControllerType::Numbers, "num", "番号表示"},
    {ControllerType::Dots, "dot", "ドット表示"},
    {ControllerType::None, "none", "コントローラなし"},
};
static_assert(listsChoicesInOrder(controllerTypeChoices));

// The number and dot controllers lie over the picture, where the controller alignment places them.
constexpr bool liesOverPicture(ControllerType type)
{
    return type == ControllerType::Numbers || type == ControllerType::Dots;
}
