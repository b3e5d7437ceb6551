#pragma once
// Build progress on standard error: a bar redrawn in place on a terminal, plain lines otherwise,
// nothing when quiet.

#include <QString>

class ProgressReporter {
public:
    explicit ProgressReporter(bool quiet);
    void show(int count, int total, const QString &countText);
    // Ends the bar's line so that following messages start on a fresh one.
    void finish();

private:
    bool m_quiet;
    bool m_terminal;
    bool m_barShown = false;
};
