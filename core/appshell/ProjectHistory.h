#pragma once
// The recently used projects, newest first, as the history file stores them: one line per
// project, the project's full path and its picture count joined by "|" ("/p/trip.zel|12").
// File names may themselves contain "|", so a line's count is the decimal text after its last
// "|"; a line without such a count is all path. Paths compare exactly (A.zel and a.zel are two
// projects); a path with a line break cannot be stored and is not recorded.
//
// The file is UTF-8 with a byte-order mark and CR LF after every line. load reports a missing or
// unreadable file through its result (the list is then empty); save throws ZelError naming the file.

#include <QString>
#include <QStringList>

class ProjectHistory {
public:
    struct Entry {
        QString path;
        QString count; // decimal text, empty when the line has none
    };

    bool load(const QString &fileName);
    void save(const QString &fileName) const;

    int size() const { return int(m_lines.size()); }
    const QStringList &lines() const { return m_lines; }
    Entry entry(int index) const;
    static Entry parse(const QString &line);

    // Puts path with its picture count on top, replacing an older entry of the same path.
    void add(const QString &path, int pictureCount);
    // Removes the first entry of path.
    void remove(const QString &path);
    void removeAt(int index);
    // Removes the entries whose path is not an existing file.
    void clearNonExisting();
    // Moves the project file of the entry at index to newPath (which must not exist yet) and
    // records the new path with the old count. Refused (false) for a line without a count.
    bool rename(int index, const QString &newPath);

private:
    QStringList m_lines;
};
