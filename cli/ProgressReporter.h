#pragma once
// Build progress on standard error: a bar redrawn in place on a terminal, plain lines otherwise,
// nothing when quiet.

#include <QString>

class ProgressReporter {
public:
    explicit ProgressReporter(bool quiet);
    void Show(int count, int total, const QString &countText);
    // Ends the bar's line so that following messages start on a fresh one.
    void Finish();

private:
    bool FQuiet;
    bool FTerminal;
    bool FBarShown = false;
};
