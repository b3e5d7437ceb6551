// How the time to read and show the recent-projects history grows with its length: the time per
// entry at several lengths, and its ratio to the shortest, which stays near 1 when showing is
// linear.
//   project_history_bench
#include "appshell/ProjectHistory.h"
#include "base/TextFile.h"
#include "mainwindow/ProjectPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath("history");
    double firstPerEntry = 0;
    for (int entries : {25000, 50000, 100000, 200000, 400000}) {
        QStringList lines;
        lines.reserve(entries);
        for (int i = 0; i < entries; ++i)
            lines << QStringLiteral("/home/user/projects/trip %1.zel|%2").arg(i).arg(i % 200);
        writeTextLines(file, lines);
        ProjectPage page;
        QElapsedTimer timer;
        timer.start();
        ProjectHistory history;
        history.load(file);
        page.showHistory(history);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double perEntry = ms / entries;
        if (firstPerEntry == 0)
            firstPerEntry = perEntry;
        std::printf("%7d entries: %8.1f ms, %.2f us per entry, %.2f x the shortest's\n", entries, ms, perEntry * 1000,
                    perEntry / firstPerEntry);
    }
    return 0;
}
