#pragma once
// The letter search of the thumbnail grid: the next item whose file name starts with a character.

#include <QChar>
#include <QString>
#include <functional>

// Searches forward from the item after cursor, wrapping round, for the first name (upper-cased)
// that starts with key (upper-cased); cursor -1 starts at the first item. -1 when none matches.
int findByInitial(int count, int cursor, QChar key, const std::function<QString(int)> &nameAt);
