/*
 * Replaces regular-expression matches in the joined text, so a pattern can also reach across line
 * ends.
 */
#include "generator/ReplaceInList.h"

#include "base/TextFile.h"

#include <QRegularExpression>

void replaceInList(QStringList &lines, const QString &pattern, const QString &replacement)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QRegularExpression expression(pattern);
    QString result;
    qsizetype copied = 0;
    auto matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // An empty match would insert the replacement between characters.
        if (match.capturedLength() == 0)
            continue;
        // Copies the untouched text since the last match.
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += QString(replacement).replace(QStringLiteral("$&"), match.captured());
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    lines = splitTextLines(result);
}
