#include "generator/LinkAddress.h"

#include <QRegularExpression>

namespace {

// What a browser reads of an address before it looks for the scheme.
QString asBrowsersRead(const QString &address)
{
    QString read;
    read.reserve(address.size());
    for (const QChar c : address) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            read += c;
    }
    qsizetype first = 0;
    while (first < read.size() && read.at(first).unicode() <= 0x20)
        ++first;
    return read.mid(first);
}

} // namespace

bool isPermittedLinkAddress(const QString &address)
{
    static const QRegularExpression schemePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
    const QString read = asBrowsersRead(address);
    const qsizetype colon = read.indexOf(u':');
    if (colon < 0)
        return true;
    const QString scheme = read.left(colon);
    // Something before the colon that is no scheme ("a/b:c", "?x:y") makes the address relative.
    if (!schemePattern.match(scheme).hasMatch())
        return true;
    const QString lower = scheme.toLower();
    return lower == QLatin1String("http") || lower == QLatin1String("https") || lower == QLatin1String("mailto");
}
