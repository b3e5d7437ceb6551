/*
 * Puts lines in one by one at rising positions, so they keep their order.
 */
#include "generator/InsertLines.h"

void insertLines(const QStringList &source, QStringList &target, int index)
{
    if (index >= 0 && index < target.size()) {
        for (int i = 0; i < source.size(); ++i)
            target.insert(index + i, source[i]);
    } else {
        target.append(source);
    }
}
