#pragma once
// Files replaced as a whole or not at all. The new content goes to a temporary file beside the
// target; every write is checked, the file is flushed and synced to disk, and only then renamed
// over the target. On any failure the old file stays as it was, no temporary file is left, and a
// ZelError names the file and the system's reason ("No space left on device"). Safe on any thread.

#include <QByteArray>
#include <QString>

// A symbolic link at the target's name: Follow writes the file it points to (a user's own settings
// or project kept elsewhere); Replace puts the new file in the link's place and leaves the file it
// points to alone, as for a gallery's output, where a link placed in the folder (say, by an archive
// the folder came from) must not redirect a write to a file elsewhere.
enum class LinkAtName { Follow, Replace };

void writeFileAtomically(const QString &fileName, const QByteArray &bytes, LinkAtName link = LinkAtName::Follow);
// The bytes of from, written to to as above; the error names whichever file failed.
void copyFileAtomically(const QString &from, const QString &to, LinkAtName link = LinkAtName::Follow);

// Test seam: after this many more bytes over all atomic writes, every write fails as on a full
// disk. A negative value turns the failure off (the default).
void simulateFullDiskAfter(qint64 bytes);
