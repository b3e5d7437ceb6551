#pragma once
// The thumbnail strip's pictures for browsers without CSS gradients and shadows: the strip's
// background gradient and the framed cell in its three states.

#include "generator/GallerySettings.h"

// Writes them into the gallery's css folder for a strip stripHeight pixels high; ZelError naming
// a file that cannot be written.
void writeThumbBackgroundImages(const GallerySettings &settings, const QString &cssFolder, int stripHeight);
