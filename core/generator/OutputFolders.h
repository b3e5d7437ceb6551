#pragma once
// Folders and copied files of a gallery being written.

#include <QString>

// Creates the folder with its missing parents; ZelError naming it when that fails.
void makeOutputFolder(const QString &folder);

// Copies a resource file into the gallery, replacing what is there as a whole (a link in its
// place, not the file it points to); a copy that fails
// is a ZelError naming the file and the reason, as the gallery would be incomplete without it.
void copyReplacing(const QString &from, const QString &to);
