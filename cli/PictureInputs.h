#pragma once
// The INPUT arguments of build and new: project files (their settings and pictures), folders
// (scanned like the picture list scans them) and picture files, gathered into the picture list.

#include "generator/GallerySettings.h"
#include "picturelist/PictureList.h"

// Reads the inputs in order into zel and list; false with a message naming the input.
bool gatherInputs(const QStringList &inputs, GallerySettings &zel, PictureList &list, QString &error);
