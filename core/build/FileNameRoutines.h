#pragma once
// Cleaning and choosing file names that users type.

#include <QString>

// Removes leading and trailing blanks (also U+3000), turns a "." in first place into "_" and every
// other character of \/:;*?"<>| (and "." when noDot) into "_".
QString sanitizeFileName(const QString &text, bool noDot);

// An existing file whose extension, in lower case, is ".zel".
bool isProjectFile(const QString &path);

// name when folder + name does not exist, else the first free base_0.ext, base_1.ext, ...
// An empty folder means the folder of name.
QString uniqueFileName(const QString &name, const QString &folder);
