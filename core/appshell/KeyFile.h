#pragma once
// A freedesktop key file (desktop entries, mimeapps.list) kept as its lines, so that setting a
// value changes one line and keeps every other group, key and comment. Group and key names match
// exactly, as the format wants; values are returned and taken as stored (escaping is the caller's).
//
// Reading: UTF-8, lines split at LF (a CR before it is dropped); a missing or unreadable file
// reads as empty. Writing: UTF-8 without byte-order mark, LF after every line, replaced atomically;
// save throws ZelError naming the file.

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

private:
    struct Place {
        int keyLine = -1;  // -1 when the key is absent
        int groupEnd = -1; // where a new key of the group goes; -1 when the group is absent
    };
    Place locate(const QString &group, const QString &key) const;

    QStringList m_lines;
};
