#pragma once
// The previous/next button pictures that ship in the resource folder's ctrl/ folder: thirteen
// styles, each drawn as a "prev" picture and its mirror image as "next".

#include <QImage>

constexpr int buttonStyleCount = 13;

// The button of one style pointing left (prev) or right (next).
QImage drawButton(int style, bool next);
