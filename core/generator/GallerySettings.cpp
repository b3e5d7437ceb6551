/*
 * Derives the thumbnail strip's height and reduces the output names to plain file names.
 */
#include "generator/GallerySettings.h"

#include "base/FileNames.h"

int GallerySettings::thumbAreaHeight() const
{
    if (controllerType != ControllerType::Thumbnails)
        return thumbHeight + 6;
    // Thumbnail height 60, border 2, title 20 and polaroid give 60 + 4 + 6 + 20 + 2 = 92.
    int height = thumbHeight + 2 * thumbBorderWidth + 6;
    if (showThumbTitle)
        height += thumbTitleHeight;
    if (thumbPolaroid)
        height += thumbBorderWidth;
    return height;
}

QString GallerySettings::pageFileName() const
{
    return plainFileNameOr(html, QStringLiteral("index.html"));
}

QString GallerySettings::styleSheetName() const
{
    return plainFileNameOr(styleSheet, QStringLiteral("style.css"));
}
