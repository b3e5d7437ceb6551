#pragma once
// The INPUT arguments of build and new: project files (their settings and pictures), folders
// (scanned like the picture list scans them) and picture files, gathered into the picture list.

#include "generator/ComZelCSS1.h"
#include "picturelist/CustomImgLS.h"

// Reads the inputs in order into zel and list; false with a message naming the input.
bool GatherInputs(const QStringList &inputs, TComZelCSS1 &zel, TCustomImgLS &list, QString &error);
