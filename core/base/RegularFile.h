#pragma once
// Reading files with bounds (pictures, text files, projects). Only regular files are read: a FIFO would block the
// reader until someone writes to it and a device such as /dev/zero never ends, whatever size the system reports for
// them (often 0). Every read stops at its limit, so a file that grows while it is read cannot take more memory either.
//
// Errors throw ZelError naming the file and the reason. Plain functions; safe on worker threads.

#include <QByteArray>
#include <QString>

class QFile;

// The whole file; a ZelError when it is not a regular file or holds more than limit bytes.
QByteArray readRegularFile(const QString &fileName, qint64 limit);

// At most the first maxBytes of a regular file (fewer when it is shorter).
QByteArray readFileHead(const QString &fileName, qint64 maxBytes);

// Opens file (its fileName set) for reading when it is a regular file, for readers that seek or map
// instead of reading it whole; a ZelError naming it otherwise.
void openRegularFile(QFile &file);
