/*
 * Builds the new settings from a copy of the design and puts back the fields the project keeps. A
 * setting not listed here therefore comes from the template, so a new one that belongs to the
 * project must be added to a list.
 */
#include "generator/DesignTemplate.h"

void applyDesignTemplate(const GallerySettings &design, GallerySettings &project, TemplateUse use)
{
    GallerySettings result = design;
    // What belongs to the project rather than to its design.
    for (QString GallerySettings::*text :
         {&GallerySettings::pageTitle, &GallerySettings::styleSheet, &GallerySettings::html,
          &GallerySettings::identifier, &GallerySettings::outFolder, &GallerySettings::name})
        result.*text = project.*text;
    for (int GallerySettings::*number :
         {&GallerySettings::slideIdentifier, &GallerySettings::left, &GallerySettings::top})
        result.*number = project.*number;
    // A new gallery skips this block and keeps the design's sizes, responsive flag and slide show.
    if (use == TemplateUse::OverProject) {
        // The project's layout.
        for (int GallerySettings::*number :
             {&GallerySettings::imageWidth, &GallerySettings::imageHeight, &GallerySettings::thumbWidth,
              &GallerySettings::thumbHeight, &GallerySettings::minScale})
            result.*number = project.*number;
        for (bool GallerySettings::*flag : {&GallerySettings::responsive, &GallerySettings::autoSlideShow})
            result.*flag = project.*flag;
        result.slideshowInterval = project.slideshowInterval;
    }
    result.pictureLines = project.pictureLines;
    result.descriptions = project.descriptions;
    // Assigned last, because the copies above still read the project's old values.
    project = result;
}
