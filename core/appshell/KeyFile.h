#pragma once
// A freedesktop key file (desktop entries, mimeapps.list) kept as its lines, so that setting a
// value changes one line and keeps every other group, key and comment. Group and key names match
// exactly, as the format wants; values are returned and taken as stored (escaping is the caller's).
//
// Reading: UTF-8, lines split at LF, CR LF or a lone CR; a missing file reads as empty, and so does
// one that cannot be read (a FIFO, a folder, over 16 MiB) or is not UTF-8, with readError naming it. Only regular
// files are opened, so a FIFO never blocks the reader. Writing: UTF-8 without byte-order mark, LF after every line,
// replaced atomically; save throws ZelError naming the file.

#include <QString>
#include <QStringList>

class KeyFile {
public:
    KeyFile() = default;
    explicit KeyFile(const QString &fileName);

    // The value of the first key in the first group of that name; a null text when absent.
    QString value(const QString &group, const QString &key) const;
    // Replaces the key's value, or adds the key at the end of the group (the group at the end of
    // the file when it is absent).
    void setValue(const QString &group, const QString &key, const QString &value);

    void save(const QString &fileName) const;
    const QStringList &lines() const { return m_lines; }
    // Why an existing file could not be read (it names the file); empty when it was read or is missing.
    const QString &readError() const { return m_readError; }

private:
    struct Place {
        int keyLine = -1;  // -1 when the key is absent
        int groupEnd = -1; // where a new key of the group goes; -1 when the group is absent
    };
    Place locate(const QString &group, const QString &key) const;

    QStringList m_lines;
    QString m_readError;
};
