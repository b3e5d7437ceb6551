#pragma once
// File names that come from outside (project files, command lines) and must stay inside the
// folder they are meant for.

#include <QString>

// True for a name without folder parts: not empty, no "/" or "\", not "." or "..".
bool isPlainFileName(const QString &name);
// The name when it is plain, else the fallback.
QString plainFileNameOr(const QString &name, const QString &fallback);

// The file name without folder and without its last extension: "Photo.2012.jpg" gives "Photo.2012",
// a trailing dot counts as no extension.
QString baseNameOf(const QString &path);
