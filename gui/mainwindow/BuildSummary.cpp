/*
 * Turns the outcome of a build into the text for the page. buildSummary() picks one of three
 * openings (aborted, failed, made) and adds the counts and the first failure reasons where they
 * apply.
 */
#include "mainwindow/BuildSummary.h"

#include <algorithm>

namespace {

QString counts(const BuildOutcome &outcome)
{
    const int failed = int(outcome.failures.size());
    // Written pictures are what remains: 20 in total, 12 kept and 3 failed give 5. The lower bound
    // keeps the number from going negative.
    const int written = std::max(0, outcome.total - outcome.kept - failed);
    QString text = QStringLiteral("画像%1枚: 書き出し%2枚、変更なし%3枚、失敗%4枚")
                       .arg(outcome.total)
                       .arg(written)
                       .arg(outcome.kept)
                       .arg(failed);
    if (!outcome.warnings.isEmpty())
        text += QStringLiteral("、損傷したファイルから%1枚").arg(outcome.warnings.size());
    return text;
}

QString failureLines(const QStringList &failures)
{
    QString text;
    for (int i = 0; i < std::min(int(failures.size()), summaryFailureLines); ++i)
        text += QStringLiteral("\n・") + failures.at(i);
    // Eight failures give five lines and then a line for the other 3.
    if (failures.size() > summaryFailureLines)
        text += QStringLiteral("\nほか%1件").arg(failures.size() - summaryFailureLines);
    return text;
}

} // namespace

QString buildSummary(const BuildOutcome &outcome)
{
    const QString time = QStringLiteral(" (%1秒)").arg(outcome.seconds, 0, 'f', 2);
    // An abort counts only while no page was written; with a written page the full summary
    // follows.
    if (!outcome.pageWritten && outcome.aborted)
        return QStringLiteral("中断しました") + time;
    if (!outcome.pageWritten) {
        QString text = QStringLiteral("ギャラリーを作成できませんでした") + time;
        if (!outcome.pageError.isEmpty())
            text += u'\n' + outcome.pageError;
        return text + failureLines(outcome.failures);
    }
    QString text = QStringLiteral("ギャラリーを作成しました") + time + u'\n' + counts(outcome);
    if (!outcome.manifestError.isEmpty())
        text += QStringLiteral("\n作成記録を保存できなかったため、次回はすべての画像を作り直します: ")
                + outcome.manifestError;
    return text + failureLines(outcome.failures);
}
