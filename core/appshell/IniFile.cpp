/*
 * Looks up and changes values directly in the text lines of an ini file. Each read goes through
 * findValue to findKey, which scans m_lines anew, so there is no index to keep in step with the
 * lines. The typed writers turn their value into text and end in writeString, which uses the same
 * scan to replace a line or to learn where a new one belongs. Changes stay in memory until save is
 * called.
 */
#include "appshell/IniFile.h"

#include "base/TextFields.h"
#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QFileInfo>
#include <limits>

namespace {

bool isComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'#');
}

// The name of a "[name]" line, or a null view for other lines.
QStringView sectionName(QStringView line)
{
    if (line.size() < 2 || !line.startsWith(u'[') || !line.endsWith(u']'))
        return {};
    return line.mid(1, line.size() - 2).trimmed();
}

bool sameName(QStringView a, const QString &b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool parseInteger(const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

IniFile::IniFile(const QString &fileName) : m_fileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    try {
        m_lines = readTextLines(fileName);
    } catch (const ZelError &) {
        m_lines.clear();
    }
}

// Finds the key's line and, for a key that is absent, the place to add it. For the lines "[A]",
// "x=1", a blank and "[B]", insertAt for section A goes to 1 at the header and to 2 after x=1; the
// blank does not move it, so a new key lands right below x=1 and the gap before [B] stays.
IniFile::KeyLine IniFile::findKey(const QString &section, const QString &key) const
{
    KeyLine found;
    bool inSection = false;
    bool inFirstOccurrence = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringView line = QStringView(m_lines.at(i)).trimmed();
        const QStringView name = sectionName(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            // A section name may occur again further down. Its keys are still searched there, but
            // insertAt is set and moved in the first occurrence only, so new keys gather in that
            // one.
            inFirstOccurrence = inSection && found.insertAt < 0;
            if (inFirstOccurrence)
                found.insertAt = i + 1;
            continue;
        }
        if (!inSection || line.isEmpty() || isComment(line))
            continue;
        if (inFirstOccurrence)
            found.insertAt = i + 1;
        const qsizetype equals = line.indexOf(u'=');
        // A line that begins with "=" has no name and is passed over. The first "=" ends the name,
        // so a value may contain more of them: "a=b=c" is key a with value b=c.
        if (equals > 0 && sameName(line.left(equals).trimmed(), key)) {
            found.index = i;
            return found;
        }
    }
    return found;
}

bool IniFile::findValue(const QString &section, const QString &key, QString &value) const
{
    const KeyLine found = findKey(section, key);
    if (found.index < 0)
        return false;
    const QString &line = m_lines.at(found.index);
    value = line.mid(line.indexOf(u'=') + 1).trimmed();
    return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QString value;
    // A key that is present with nothing after its "=" gives an empty text, not the default.
    return findValue(section, key, value) ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    QString text;
    qint64 value = 0;
    // Words such as "true" are not integers and give the default; "2" and "-1" both read as true.
    if (!findValue(section, key, text) || !parseInteger(text, value))
        return defaultValue;
    return value != 0;
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    QString text;
    bool ok = false;
    // toInt also fails on a number outside the range of int, so such a value gives the default
    // instead of a cut-off number.
    const int value = findValue(section, key, text) ? text.toInt(&ok) : 0;
    return ok ? value : defaultValue;
}

QRect IniFile::readRect(const QString &section, const QString &key) const
{
    return rectFromText(readString(section, key, QString()));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QString single = value;
    single.replace(u'\r', u' ').replace(u'\n', u' ');
    const KeyLine found = findKey(section, key);
    if (found.index >= 0) {
        QString &line = m_lines[found.index];
        // The name keeps the spelling it has in the file, even if the caller's differs in letter
        // case.
        line = line.left(line.indexOf(u'=')).trimmed() + u'=' + single;
        return;
    }
    const QString entry = key + u'=' + single;
    if (found.insertAt >= 0) {
        m_lines.insert(found.insertAt, entry);
        return;
    }
    // A new section is set off by one blank line, unless the file is empty or already ends in one.
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines.append(QString());
    m_lines.append(u'[' + section + u']');
    m_lines.append(entry);
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeInt(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeRect(const QString &section, const QString &key, const QRect &rect)
{
    writeString(section, key, rectToText(rect));
}

bool IniFile::save() const
{
    try {
        writeTextLines(m_fileName, m_lines);
        return true;
    } catch (const ZelError &) {
        return false;
    }
}

QString IniFile::rectToText(const QRect &rect)
{
    // Computed in 64 bits because the sum can exceed an int. QRect::right() is not used, as it is
    // one less than x + width: a 300 by 200 rectangle at 10, 20 is stored as 10|20|310|220.
    const qint64 right = qint64(rect.x()) + rect.width();
    const qint64 bottom = qint64(rect.y()) + rect.height();
    return QStringLiteral("%1|%2|%3|%4").arg(rect.x()).arg(rect.y()).arg(right).arg(bottom);
}

QRect IniFile::rectFromText(const QString &text)
{
    const QStringList fields = splitFields(text, u'|');
    if (fields.size() < 4)
        return {};
    const qint64 left = intOrZero(fields.at(0));
    const qint64 top = intOrZero(fields.at(1));
    const qint64 width = intOrZero(fields.at(2)) - left;
    const qint64 height = intOrZero(fields.at(3)) - top;
    constexpr qint64 largest = std::numeric_limits<int>::max();
    // The differences are the sizes, 310 - 10 = 300 for the width. They are tested as 64-bit
    // values, before the casts below could wrap them. Fields after the fourth are ignored.
    if (width <= 0 || height <= 0 || width > largest || height > largest)
        return {};
    return QRect(int(left), int(top), int(width), int(height));
}
