#pragma once
// Collecting picture files from folders and matching file names against an extension list.
// Extension lists hold lower-case extensions with the dot (".jpg"); a first entry "*" accepts
// every file. Safe on any thread: touches only the file system.

#include <QStringList>

// True when the file name's extension, lower-cased, is in the list (or the list starts with "*").
bool hasAcceptedExtension(const QStringList &extensions, const QString &fileName);

// The accepted files of the folder and of its subfolders down to depth levels (1 = the folder
// only, below 1 nothing): the results of every visible subfolder first, then the folder's own
// files (hidden ones included), each in natural order of their names (base/NaturalOrder.h), as
// file managers show them. Only regular files are taken: a FIFO or device would block or never
// end when read as a picture.
QStringList scanFolder(const QString &folder, const QStringList &extensions, int depth);

// The path ending with "/"; the empty text stays empty.
QString withTrailingDelimiter(const QString &path);
