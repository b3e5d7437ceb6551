#pragma once
// What frames the whole gallery on the page (FrameType in a project file).

#include "generator/ChoiceTable.h"

enum class FrameType {
    None = 0,
    Shadow = 1,  // a drop shadow
    Colored = 2, // a border in the gallery frame colour, with a shadow
};

struct FrameTypeChoice {
    FrameType value;
    const char *label;
};

inline constexpr FrameTypeChoice frameTypeChoices[] = {
    {FrameType::None, "なし"},
    {FrameType::Shadow, "影"},
    {FrameType::Colored, "フレーム"},
};
static_assert(listsChoicesInOrder(frameTypeChoices));
