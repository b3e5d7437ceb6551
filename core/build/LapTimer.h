#pragma once
// Elapsed-time measurement for the build's "Lap" report.

#include <QElapsedTimer>

class LapTimer {
public:
    void start() { m_timer.start(); }
    qint64 elapsedMs() const { return m_timer.isValid() ? m_timer.elapsed() : 0; }

private:
    QElapsedTimer m_timer;
};
