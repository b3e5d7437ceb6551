#pragma once
// Elapsed-time measurement for the build's "Lap" report.

#include <QElapsedTimer>

class LapTimer {
public:
    void StartLap() { FTimer.start(); }
    qint64 GetLap() const { return FTimer.isValid() ? FTimer.elapsed() : 0; }

private:
    QElapsedTimer FTimer;
};
