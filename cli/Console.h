#pragma once
// Output of the command line: results on standard output, progress and errors on standard error.

#include <QString>

void PrintOut(const QString &text);
void PrintError(const QString &text);
bool StandardErrorIsTerminal();
