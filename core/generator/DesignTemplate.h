#pragma once
// A design template applied to a gallery's settings. A template carries a page design, not a
// project: its page title, page and style-sheet names, identifiers, output folder, description
// and pictures never reach the gallery. Applied over a project, the project also keeps its picture
// and thumbnail sizes, its responsive layout and its slide show; a new gallery started from a
// template takes those from the template. Pure function of its arguments.

#include "generator/GallerySettings.h"

enum class TemplateUse { OverProject, NewGallery };

void applyDesignTemplate(const GallerySettings &design, GallerySettings &project,
                         TemplateUse use = TemplateUse::OverProject);
