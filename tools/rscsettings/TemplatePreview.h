#pragma once
// The preview picture of a design: a schematic of the page it builds (background, header, column
// layout, the gallery picture with its previous/next buttons and its controller), drawn from the
// settings alone so that every preview shows what its template file holds.

#include "generator/ComZelCSS1.h"

#include <QImage>

constexpr int PreviewWidth = 240;
constexpr int PreviewHeight = 160;

QImage DrawTemplatePreview(const TComZelCSS1 &settings);
