#pragma once
// Output of the command line: results on standard output, progress and errors on standard error.
// Texts often carry what came from outside (file names, photo metadata, a project's fields), whose
// control characters could move the cursor, rewrite the line or drive the terminal: every control
// character but the line feed and the tab is shown as \xNN.

#include <QString>

QString withVisibleControls(const QString &text);
void printOut(const QString &text);
void printError(const QString &text);
// Rewrites the current line of standard error (a progress bar).
void printProgressLine(const QString &text);
bool standardErrorIsTerminal();
