/*
 * Tries each position at most once, wrapping by modulo, so the cursor's own name comes last and
 * the search always ends.
 */
#include "thumbnails/InitialSearch.h"

int findByInitial(int count, int cursor, QChar key, const std::function<QString(int)> &nameAt)
{
    if (count <= 0)
        return -1;
    const QChar wanted = key.toUpper();
    const int start = cursor >= 0 && cursor < count ? cursor + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int i = (start + step) % count;
        if (nameAt(i).toUpper().startsWith(wanted))
            return i;
    }
    return -1;
}
