#include "generator/PictureAttributes.h"

#include <QRegularExpression>

QString pictureAltText(const QString &title, int n, int count)
{
    return title.isEmpty() ? QStringLiteral("Photo %1 of %2").arg(n).arg(count) : title;
}

QString slideFetchAttribute(int n)
{
    return n == 1 ? QStringLiteral("fetchpriority=\"high\"") : QStringLiteral("loading=\"lazy\"");
}

QString thumbFetchAttribute()
{
    return QStringLiteral("loading=\"lazy\"");
}

void setPageLanguage(QStringList &page, const QString &language)
{
    static const QRegularExpression htmlTag(QStringLiteral("<html( [^>]*)?>"));
    static const QRegularExpression langAttribute(QStringLiteral(" lang=\"[^\"]*\""));
    if (language.isEmpty())
        return;
    for (QString &line : page) {
        const QRegularExpressionMatch tag = htmlTag.match(line);
        if (!tag.hasMatch())
            continue;
        QString attributes = tag.captured(1);
        attributes.remove(langAttribute);
        line.replace(tag.capturedStart(), tag.capturedLength(),
                     QStringLiteral("<html lang=\"%1\"%2>").arg(language.toHtmlEscaped(), attributes));
        return;
    }
}
