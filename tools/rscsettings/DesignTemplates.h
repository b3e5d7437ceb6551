#pragma once
// The ready-made designs listed on the settings dialog's first page. Each one is the factory
// design with its page layout, controller type and previous/next button style chosen to match
// its caption; the last one, the command line's default, is a design of its own.

#include "generator/GallerySettings.h"

#include <vector>

// Numbers of the button pictures ctrl/NN-prev.png and ctrl/NN-next.png.
enum ArrowStyle { StandardArrows = 0, WhiteArrows = 1, GreenArrows = 2, RoundArrows = 5, ThinChevrons = 9 };

struct DesignTemplate {
    const char *stem;    // samples/<stem>.zel and samples/<stem>.jpg
    const char *caption; // shown in the dialog's list
    PageLayout layout;
    ControllerType controller;
    ArrowStyle arrows;
    const char *description; // one line of English for `zelgallery templates`
    // Changes beyond layout, controller and buttons; none for the factory-based designs.
    void (*restyle)(GallerySettings &) = nullptr;
};

// In list order; the dialog remembers the selection by its index.
const std::vector<DesignTemplate> &designTemplates();

// The factory design with the template's choices applied.
GallerySettings templateSettings(const DesignTemplate &design);

// The list line of sample.txt: "stem|caption|description|".
QString sampleListLine(const DesignTemplate &design);
