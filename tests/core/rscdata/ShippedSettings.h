#pragma once
// Reading the settings files of the built resource folder in the tests.

#include "generator/ComZelCSS1.h"
#include "generator/PublishedProperties.h"

// A file of the built resource folder.
QString RscPath(const QString &relativePath);

// The settings file loaded into a fresh object; a load failure is reported as a test failure.
TComZelCSS1 LoadShipped(const QString &relativePath);

// A property's value as text, for tables of expected values and readable failures:
// numbers in decimal, colour values as RRGGBB hexadecimal (red in the low byte), Booleans as
// "true"/"false", lists as their lines joined with "\n".
QString PropertyText(const TComZelCSS1 &settings, const char *name);
