#pragma once
// Reading a whole small file with an upper bound on what is taken in.

#include <QByteArray>
#include <QFile>

// The file's bytes from the current position, at most limit + 1 of them, so a caller sees a file
// larger than limit by the size. QIODevice::read(limit) would reserve the whole limit up front, so
// the request is bounded by the file's size too (one byte more catches a file that grows meanwhile).
QByteArray readAtMost(QFile &file, qint64 limit);
