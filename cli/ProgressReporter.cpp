/*
 * Shows progress as a bar or as plain lines, and ends the bar's line when asked.
 */
#include "ProgressReporter.h"

#include "Console.h"

namespace {
constexpr int barWidth = 30;
}

ProgressReporter::ProgressReporter(bool quiet) : m_quiet(quiet), m_terminal(standardErrorIsTerminal()) {}

void ProgressReporter::show(int count, int total, const QString &countText)
{
    if (m_quiet)
        return;
    if (!m_terminal) {
        printError(QStringLiteral("%1\n").arg(countText));
        return;
    }
    // A total of 0 draws a full bar instead of dividing by zero; 5 of 20 gives 5 * 30 / 20 = 7
    // marks.
    const int filled = total > 0 ? count * barWidth / total : barWidth;
    printProgressLine(
        QStringLiteral("[%1%2] %3").arg(QString(filled, u'#'), QString(barWidth - filled, u' '), countText));
    m_barShown = true;
}

void ProgressReporter::finish()
{
    if (m_barShown)
        printError(QStringLiteral("\n"));
    m_barShown = false;
}
