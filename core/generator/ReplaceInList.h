#pragma once
// Regular-expression replace-all over a list of lines, as the style-sheet output uses it.

#include <QStringList>

// Joins the lines (each followed by CR LF), replaces every non-empty match of the case-sensitive
// pattern by the replacement, in which "$&" stands for the whole match, and splits the result again.
void replaceInList(QStringList &lines, const QString &pattern, const QString &replacement);
