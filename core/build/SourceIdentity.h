#pragma once
// What a rebuild compares to tell whether a source picture changed since the last build: its size,
// its modification time, its inode number and inode change time, and a hash of its first and last
// 64 KiB. Any write to a file, or a file put in its place (a copy, a rename, a link to another
// file), changes the inode change time or number, which no program can set back, so a change in the
// middle of a file is seen although its size, time and ends are restored. The two ends hold the
// header with EXIF (orientation, colour profile) and the end of the scan. Reading 128 KiB keeps the
// check far cheaper than decoding the picture. (Copying or restoring the photos makes every picture
// again.)
//
// Plain value; of() reads the file and is safe on any thread.

#include <QByteArray>
#include <QString>

struct SourceIdentity {
    qint64 size = -1;
    // Milliseconds since the epoch, UTC.
    qint64 modified = 0;
    // Hex digest of the first and last 64 KiB (the whole file when it is shorter).
    QByteArray contentHash;
    // Of the file the name leads to (a link's target): nanoseconds since the epoch, and the number.
    qint64 inodeChanged = 0;
    quint64 inode = 0;

    // The identity of fileName; not valid when it is missing, not a regular file or unreadable.
    static SourceIdentity of(const QString &fileName);
    bool isValid() const { return !contentHash.isEmpty(); }
};
