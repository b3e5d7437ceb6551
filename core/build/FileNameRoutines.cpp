/*
 * Cleans typed names for use as file names, finds a free name by probing the disk, and recognises
 * project files.
 */
#include "build/FileNameRoutines.h"
#include "base/FileNames.h"

#include <QFileInfo>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x3000);
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The second loop stops at start, so a text of blanks alone gives an empty name.
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString sanitizeFileName(const QString &text, bool noDot)
{
    const QString forbidden = noDot ? QStringLiteral("\\/:;*?\"<>|.") : QStringLiteral("\\/:;*?\"<>|");
    QString name = text;
    if (name.startsWith(u'.'))
        name[0] = u'_';
    name = trimBlanks(name);
    // Characters are replaced one for one, so the length stays: "a/b:c" becomes "a_b_c".
    for (QChar &c : name) {
        if (forbidden.contains(c))
            c = u'_';
    }
    return name;
}

QString uniqueFileName(const QString &name, const QString &folder)
{
    const QFileInfo info(name);
    // The parts are joined without a separator, so a given folder must end with one; path()
    // returns none, hence the added slash.
    const QString dir = folder.isEmpty() ? info.path() + QStringLiteral("/") : folder;
    const QString fileName = info.fileName();
    if (!QFileInfo::exists(dir + fileName))
        return fileName;
    const QString base = baseNameOf(fileName);
    const QString ext = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    // With "a.jpg" and "a_0.jpg" present, the result is "a_1.jpg".
    for (int n = 0;; ++n) {
        // Joined, not formatted: a "%2" in the user's name stays as it is.
        const QString candidate = base + u'_' + QString::number(n) + ext;
        if (!QFileInfo::exists(dir + candidate))
            return candidate;
    }
}

bool isProjectFile(const QString &path)
{
    const QFileInfo file(path);
    // The isFile test turns away a folder named "x.zel", while "X.ZEL" as a file is accepted.
    return file.isFile() && file.suffix().compare(QStringLiteral("zel"), Qt::CaseInsensitive) == 0;
}
