#pragma once
// Output of the command line: results on standard output, progress and errors on standard error.

#include <QString>

void printOut(const QString &text);
void printError(const QString &text);
bool standardErrorIsTerminal();
