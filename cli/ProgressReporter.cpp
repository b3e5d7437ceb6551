#include "ProgressReporter.h"

#include "Console.h"

namespace {
constexpr int BarWidth = 30;
}

ProgressReporter::ProgressReporter(bool quiet) : FQuiet(quiet), FTerminal(StandardErrorIsTerminal()) {}

void ProgressReporter::Show(int count, int total, const QString &countText)
{
    if (FQuiet)
        return;
    if (!FTerminal) {
        PrintError(QStringLiteral("%1\n").arg(countText));
        return;
    }
    const int filled = total > 0 ? count * BarWidth / total : BarWidth;
    PrintError(QStringLiteral("\r[%1%2] %3").arg(QString(filled, u'#'), QString(BarWidth - filled, u' '), countText));
    FBarShown = true;
}

void ProgressReporter::Finish()
{
    if (FBarShown)
        PrintError(QStringLiteral("\n"));
    FBarShown = false;
}
