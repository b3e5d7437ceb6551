#pragma once
// What a finished build did, in the words the make page shows under its Make button: whether the
// gallery was written, how many pictures were written, kept from the last build or failed (with the
// first reasons), how many came from damaged files, and the time taken.

#include <QString>
#include <QStringList>

struct BuildOutcome {
    int total = 0; // the pictures of the build
    int kept = 0;  // up to date from an earlier build, not written again
    bool pageWritten = false;
    bool aborted = false;
    double seconds = 0;
    QStringList failures;  // "file: reason", one per picture not made
    QStringList warnings;  // "file: warning", one per picture made from a damaged file
    QString pageError;     // why the page could not be written
    QString manifestError; // why the record of the written pictures could not be saved
};

// Failure reasons shown on the page; the report dialog lists them all.
constexpr int summaryFailureLines = 5;

QString buildSummary(const BuildOutcome &outcome);
