#pragma once
// The gallery block of a preview in miniature: the picture (a drawn landscape) in its frame, the
// previous/next buttons of the chosen style, and the controller (thumbnail strip, numbers, dots
// or nothing), all scaled from the gallery's real sizes.

#include "generator/GallerySettings.h"

#include <QPainter>

// The height the gallery takes when drawn width pixels wide.
qreal galleryPreviewHeight(const GallerySettings &settings, qreal width);

// Draws the gallery with its top left corner at origin, width pixels wide.
void drawGalleryPreview(QPainter &p, const GallerySettings &settings, QPointF origin, qreal width);
