#pragma once
// The list of design templates, samples/sample.txt: one template a line, UTF-8 (a byte-order mark
// is skipped), fields separated by "|" and a trailing "|" ending the last one: the file stem of
// samples/<stem>.zel and samples/<stem>.jpg, then the caption. A line with fewer than two fields
// is listed empty and cannot be applied.
// Pure functions; any thread.

#include <QString>
#include <QVector>

struct SampleEntry {
    QString stem;
    QString caption;
    bool applicable = false;
};

SampleEntry sampleEntry(const QString &line);
// A missing or unreadable file gives an empty list.
QVector<SampleEntry> readSampleList(const QString &fileName);
