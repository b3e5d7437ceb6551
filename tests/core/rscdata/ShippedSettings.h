#pragma once
// Reading the settings files of the built resource folder in the tests.

#include "generator/GallerySettings.h"
#include "generator/PublishedProperties.h"

// A file of the built resource folder.
QString rscPath(const QString &relativePath);

// The settings file loaded into a fresh object; a load failure is reported as a test failure.
GallerySettings loadShipped(const QString &relativePath);

// A property's value as text, for tables of expected values and readable failures:
// numbers in decimal, colour values as RRGGBB hexadecimal (red in the low byte), Booleans as
// "true"/"false", lists as their lines joined with "\n".
QString propertyText(const GallerySettings &settings, const char *name);
