/*
 * Checks names for folder parts and strips extensions, looking only at the text and never at the
 * disk.
 */
#include "base/FileNames.h"

#include <QFileInfo>

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
           && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString plainFileNameOr(const QString &name, const QString &fallback)
{
    return isPlainFileName(name) ? name : fallback;
}

QString baseNameOf(const QString &path)
{
    QStringList pieces = QFileInfo(path).fileName().split(u'.');
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    // A lone piece stays, so "Photo." gives "Photo", while ".jpg" gives an empty name.
    if (pieces.size() > 1)
        pieces.removeLast();
    return pieces.join(u'.');
}
