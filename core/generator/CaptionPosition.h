#pragma once
// Where a picture's caption (title and description) shows over it (CommentPosIndex in a project
// file).

#include "generator/ChoiceTable.h"

enum class CaptionPosition {
    Hidden = 0,
    Bottom = 1,     // full width along the bottom
    Top = 2,        // full width along the top
    EitherSide = 3, // 60 % wide, on the left or the right at random
    Left = 4,       // 60 % wide, on the left
    Right = 5,      // 60 % wide, on the right
};

struct CaptionPositionChoice {
    CaptionPosition value;
    const char *identifier; // the plug-in's cmteffect option: how the caption comes into view
    const char *label;
};

inline constexpr CaptionPositionChoice captionPositionChoices[] = {
    {CaptionPosition::Hidden, "none", "説明文を表示しない"},
    {CaptionPosition::Bottom, "up", "画像下部に表示"},
    {CaptionPosition::Top, "down", "画像上部に表示"},
    {CaptionPosition::EitherSide, "custom", "60%幅で左右に表示"},
    {CaptionPosition::Left, "customl", "60%幅で左に表示"},
    {CaptionPosition::Right, "customr", "60%幅で右に表示"},
};
static_assert(listsChoicesInOrder(captionPositionChoices));
