#pragma once
// A classic ini file ("[section]" lines, then "key=value" lines with unquoted values) kept as its
// lines, so that writing changes only the values it writes and keeps unknown sections and keys,
// comments and the order of everything.
//
// Reading: UTF-8 with an optional byte-order mark, lines ended by CR LF, CR or LF; section and key
// names compare ignoring letter case and surrounding blanks; the first occurrence of a key wins.
// Booleans are integers (any non-zero integer is true); a value that is not a number reads as the
// default. Writing: UTF-8 with a byte-order mark and CR LF, replaced atomically.
// A missing or unreadable file reads as empty; save reports a failure through its result.

#include <QRect>
#include <QString>
#include <QStringList>

class IniFile {
public:
    explicit IniFile(const QString &fileName);

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    // A rectangle stored as "Left|Top|Right|Bottom"; the null rectangle when absent or malformed.
    QRect readRect(const QString &section, const QString &key) const;

    // Line breaks cannot be stored in a value: each CR or LF is written as a blank.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeInt(const QString &section, const QString &key, int value);
    void writeRect(const QString &section, const QString &key, const QRect &rect);

    bool save() const;
    const QStringList &lines() const { return m_lines; }

    // "Left|Top|Right|Bottom" with Right and Bottom exclusive.
    static QString rectToText(const QRect &rect);
    // Fewer than four fields give the null rectangle; a field that is not an integer counts as 0.
    // Edges that do not enclose an area (or whose size does not fit an int) give the null rectangle.
    static QRect rectFromText(const QString &text);

private:
    struct KeyLine {
        int index = -1;    // the key's line, -1 when absent
        int insertAt = -1; // where a new key of the section goes, -1 when the section is absent
    };
    KeyLine findKey(const QString &section, const QString &key) const;
    bool findValue(const QString &section, const QString &key, QString &value) const;

    QString m_fileName;
    QStringList m_lines;
};
