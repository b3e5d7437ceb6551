#pragma once
// Inserting lines into the lines of a page or style sheet being written.

#include <QStringList>

// Inserts the source lines before target line index, or appends them when index is not a line of
// target (-1 for a key that was not found).
void insertLines(const QStringList &source, QStringList &target, int index);
