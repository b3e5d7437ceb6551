/*
 * Turns the lines of the template list into entries, one for one, so an entry's index is its
 * line's index even when a line is malformed.
 */
#include "settings/SampleList.h"

#include "base/TextFields.h"
#include "base/TextFile.h"
#include "base/ZelError.h"

SampleEntry sampleEntry(const QString &line)
{
    const QStringList fields = splitFields(line, QLatin1Char('|'));
    if (fields.size() < 2)
        return {};
    // Fields after the second are ignored.
    return {fields[0], fields[1], true};
}

QVector<SampleEntry> readSampleList(const QString &fileName)
{
    QStringList lines;
    try {
        lines = readTextLines(fileName);
    } catch (const ZelError &) {
        return {};
    }
    QVector<SampleEntry> entries;
    entries.reserve(lines.size());
    for (const QString &line : lines)
        entries.append(sampleEntry(line));
    return entries;
}
