#pragma once
// The preview picture of a design: a schematic of the page it builds (background, header, column
// layout, the gallery picture with its previous/next buttons and its controller), drawn from the
// settings alone so that every preview shows what its template file holds.

#include "generator/GallerySettings.h"

#include <QImage>

constexpr int previewWidth = 240;
constexpr int previewHeight = 160;

QImage drawTemplatePreview(const GallerySettings &settings);
