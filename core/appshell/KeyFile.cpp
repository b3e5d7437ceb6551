/*
 * Reads a key file into lines, answers look-ups by scanning them, and writes them back. Both value
 * and setValue rely on locate, which gives either the line of a key or the position for a new one,
 * so they agree on which group and key count. A failed read leaves the lines empty and the reason
 * in m_readError; that text is what tells it from a missing file, so look at it before saving over
 * the same name.
 */
#include "appshell/KeyFile.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Far more than any desktop entry or mimeapps.list holds.
constexpr qint64 maxKeyFileBytes = qint64(16) << 20;

bool isGroupLine(const QString &line)
{
    return line.startsWith(u'[') && line.endsWith(u']');
}

// The "=" must follow the name, with at most blanks between. Looking for Name thus accepts "Name =
// x" but not "Name[ja]=x" or "NameX=x", which start with the same letters.
bool isKeyLine(const QString &line, const QString &key)
{
    if (!line.startsWith(key))
        return false;
    const QStringView rest = QStringView(line).mid(key.size()).trimmed();
    return rest.startsWith(u'=');
}

} // namespace

KeyFile::KeyFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QByteArray bytes;
    try {
        bytes = readRegularFile(fileName, maxKeyFileBytes);
    } catch (const ZelError &e) {
        m_readError = e.message();
        return;
    }
    // Key files are UTF-8; other bytes would come back as replacement characters if written again.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // In stateless mode a character cut off at the end of the bytes also counts as an error,
    // rather than being held back for a next call.
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        m_readError = QStringLiteral("%1: not UTF-8 text; left as it is").arg(fileName);
        return;
    }
    // Lines end in LF, CR LF or (as old Mac editors wrote) CR alone.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    m_lines = text.split(u'\n');
    // A final line feed leaves an empty last element. Since save ends each line with a line feed,
    // keeping it would add a blank line on every load and save. split returns at least one element
    // even for an empty text, so last() has something to read.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

KeyFile::Place KeyFile::locate(const QString &group, const QString &key) const
{
    const QString header = u'[' + group + u']';
    Place place;
    bool inGroup = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString line = m_lines.at(i).trimmed();
        if (isGroupLine(line)) {
            // The search ends at the header after the first matching group; a later group of the
            // same name is not looked at.
            if (inGroup)
                break;
            inGroup = line == header;
            if (inGroup)
                place.groupEnd = i + 1;
        } else if (inGroup && !line.isEmpty()) {
            if (isKeyLine(line, key)) {
                place.keyLine = i;
                return place;
            }
            // Blank lines and comments do not move groupEnd, so a new key goes right after the
            // last entry and ahead of comments that trail the group.
            if (!line.startsWith(u'#'))
                place.groupEnd = i + 1;
        }
    }
    return place;
}

QString KeyFile::value(const QString &group, const QString &key) const
{
    const Place place = locate(group, key);
    if (place.keyLine < 0)
        return {};
    const QString &line = m_lines.at(place.keyLine);
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

void KeyFile::setValue(const QString &group, const QString &key, const QString &value)
{
    const QString entry = key + u'=' + value;
    const Place place = locate(group, key);
    if (place.keyLine >= 0)
        m_lines[place.keyLine] = entry;
    else if (place.groupEnd >= 0)
        m_lines.insert(place.groupEnd, entry);
    else
        m_lines << u'[' + group + u']' << entry;
}

void KeyFile::save(const QString &fileName) const
{
    QByteArray bytes;
    for (const QString &line : m_lines)
        bytes += line.toUtf8() + '\n';
    writeFileAtomically(fileName, bytes);
}
