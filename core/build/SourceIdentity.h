#pragma once
// What a rebuild compares to tell whether a source picture changed since the last build: its size,
// its modification time and a hash of its first and last 64 KiB. The two ends hold the header with
// EXIF (orientation, colour profile) and the end of the scan, so an edited or replaced photo shows
// there even when an editor keeps its size and time; reading 128 KiB keeps the check far cheaper
// than decoding the picture.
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

    // The identity of fileName; not valid when it is missing, not a regular file or unreadable.
    static SourceIdentity of(const QString &fileName);
    bool isValid() const { return !contentHash.isEmpty(); }
};
