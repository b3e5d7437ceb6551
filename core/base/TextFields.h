#pragma once
// Splitting of one-line records into fields and lenient number reading, as stored lists use them.

#include <QString>
#include <QStringList>

// Fields at every separator: two separators in a row give an empty field; the empty remainder
// after a trailing separator adds none.
QStringList splitFields(const QString &text, QChar separator);

// An integer with leading blanks ignored; 0 when the rest is not a whole 32-bit number.
int intOrZero(const QString &text);
