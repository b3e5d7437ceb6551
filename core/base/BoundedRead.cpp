/*
 * Requests the smaller of file size and limit, plus one byte.
 */
#include "base/BoundedRead.h"

#include <algorithm>

QByteArray readAtMost(QFile &file, qint64 limit)
{
    return file.read(std::min(file.size(), limit) + 1);
}
