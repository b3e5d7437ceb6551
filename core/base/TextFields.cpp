/*
 * Splits records and reads numbers without reporting errors.
 */
#include "base/TextFields.h"

QStringList splitFields(const QString &text, QChar separator)
{
    QStringList fields = text.split(separator);
    // Only one empty field goes: "a||" keeps "a" and "", and empty text gives no fields.
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

int intOrZero(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    bool ok = false;
    const int value = QStringView(text).mid(start).toInt(&ok);
    return ok ? value : 0;
}
