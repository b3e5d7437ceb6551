#pragma once
// Text files with the system's line rules.
// Reading: UTF-8 with an optional byte-order mark, lines split at CR LF, CR or LF; only regular
// files of at most 64 MiB.
// Writing: UTF-8 with a byte-order mark and CR LF after every line (the last one too), written
// atomically (base/AtomicFile.h) so that a crash or a full disk never leaves a half-written file behind.
// Errors throw ZelError naming the file.

#include "base/AtomicFile.h"

#include <QString>
#include <QStringList>

QStringList splitTextLines(const QString &text);
QStringList readTextLines(const QString &fileName);
QByteArray encodeTextLines(const QStringList &lines);
void writeTextLines(const QString &fileName, const QStringList &lines, LinkAtName link = LinkAtName::Follow);
