/*
 * Keeps the history as raw text lines and splits a line into path and count only when one is
 * needed. Adding, removing, pruning and renaming all change m_lines in memory; the caller has to
 * call save to keep the result.
 */
#include "appshell/ProjectHistory.h"

#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isDecimal(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString joined(const QString &path, const QString &count)
{
    return path + u'|' + count;
}

} // namespace

bool ProjectHistory::load(const QString &fileName)
{
    m_lines.clear();
    if (!QFileInfo(fileName).isFile())
        return false;
    try {
        m_lines = readTextLines(fileName);
    } catch (const ZelError &) {
        return false;
    }
    return true;
}

void ProjectHistory::save(const QString &fileName) const
{
    writeTextLines(fileName, m_lines);
}

// The last bar is the divider only if nothing but digits 0 to 9 follow it. "/p/a|b.zel|12" gives
// the path /p/a|b.zel and the count 12, while "/p/a|b.zel" is all path, because b.zel is not a
// number.
ProjectHistory::Entry ProjectHistory::parse(const QString &line)
{
    const qsizetype bar = line.lastIndexOf(u'|');
    if (bar < 0 || !isDecimal(QStringView(line).mid(bar + 1)))
        return {line, QString()};
    return {line.left(bar), line.mid(bar + 1)};
}

ProjectHistory::Entry ProjectHistory::entry(int index) const
{
    // An index out of range reads as an empty line and so gives an empty path and count.
    return parse(m_lines.value(index));
}

void ProjectHistory::add(const QString &path, int pictureCount)
{
    if (path.isEmpty() || path.contains(u'\r') || path.contains(u'\n'))
        return;
    remove(path);
    m_lines.prepend(joined(path, QString::number(pictureCount)));
}

void ProjectHistory::remove(const QString &path)
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (parse(m_lines.at(i)).path == path) {
            m_lines.removeAt(i);
            return;
        }
    }
}

void ProjectHistory::removeAt(int index)
{
    if (index >= 0 && index < m_lines.size())
        m_lines.removeAt(index);
}

void ProjectHistory::clearNonExisting()
{
    // Runs from the end, so that a removal does not shift the lines still to be checked.
    for (int i = int(m_lines.size()) - 1; i >= 0; --i) {
        const QString path = parse(m_lines.at(i)).path;
        if (path.isEmpty() || !QFileInfo(path).isFile())
            m_lines.removeAt(i);
    }
}

bool ProjectHistory::rename(int index, const QString &newPath)
{
    if (index < 0 || index >= m_lines.size() || newPath.contains(u'\r') || newPath.contains(u'\n')
        || QFileInfo::exists(newPath))
        return false;
    const Entry old = parse(m_lines.at(index));
    if (old.count.isEmpty())
        return false;
    if (QFileInfo::exists(old.path))
        QFile::rename(old.path, newPath);
    // Success is judged by the new file being there, which covers both a failed move and an old
    // file that was already gone. The line is changed only after that, and it keeps its place in
    // the list.
    if (!QFileInfo::exists(newPath))
        return false;
    m_lines[index] = joined(newPath, old.count);
    return true;
}
