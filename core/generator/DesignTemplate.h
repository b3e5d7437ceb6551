#pragma once
// A design template applied to a project's settings. A template carries a page design, not a
// project: its page title, page and style-sheet names, identifiers, output folder, description
// and pictures never reach the project, and the project keeps its picture and thumbnail sizes,
// its responsive layout and its slide show. Pure function of its arguments.

#include "generator/GallerySettings.h"

void applyDesignTemplate(const GallerySettings &design, GallerySettings &project);
