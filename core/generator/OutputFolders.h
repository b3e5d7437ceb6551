#pragma once
// Folders and copied files of a gallery being written.

#include <QString>

// Creates the folder with its missing parents; ZelError naming it when that fails.
void makeOutputFolder(const QString &folder);

// Copies a resource file into the gallery, replacing what is there. A copy that fails is skipped:
// the gallery then lacks only that file, as a failed copy of a companion file is not reported.
void copyReplacing(const QString &from, const QString &to);
