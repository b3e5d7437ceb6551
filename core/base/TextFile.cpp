/*
 * Turns text files into lists of lines and back. Reading takes in a bounded number of bytes, drops
 * the mark, decodes and then splits; writing encodes the whole list in memory before the atomic
 * write. Line ends are not remembered, so a file read with LF is written back with CR LF.
 */
#include "base/TextFile.h"
#include "base/RegularFile.h"

#include "base/AtomicFile.h"
#include "base/ZelError.h"


namespace {
const QByteArray utf8Bom("\xEF\xBB\xBF");
// Far above any template, list or history file.
constexpr qint64 maxTextFileBytes = 64 * 1024 * 1024;
} // namespace

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a line too, but "a\n" gives just "a".
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList readTextLines(const QString &fileName)
{
    // Only a regular file, and never more than the limit: a FIFO would block, a device never end.
    QByteArray bytes = readFileHead(fileName, maxTextFileBytes + 1);
    // The one extra byte requested above tells a file over the limit from one exactly at it.
    if (bytes.size() > maxTextFileBytes)
        throw ZelError(QStringLiteral("%1: larger than a text file of this program can be").arg(fileName));
    if (bytes.startsWith(utf8Bom))
        bytes.remove(0, utf8Bom.size());
    return splitTextLines(QString::fromUtf8(bytes));
}

QByteArray encodeTextLines(const QStringList &lines)
{
    // An empty list still yields the three mark bytes.
    QByteArray bytes = utf8Bom;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

void writeTextLines(const QString &fileName, const QStringList &lines, LinkAtName link)
{
    writeFileAtomically(fileName, encodeTextLines(lines), link);
}
