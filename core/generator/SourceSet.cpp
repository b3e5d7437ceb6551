#include "generator/SourceSet.h"

#include "imaging/DoubleSize.h"

#include <QFile>

QString doubleSizeAttributes(const QString &folder, const QString &address, int width, bool fluid)
{
    const QString twice = doubleSizeFileName(address);
    if (!QFile::exists(folder + twice))
        return QString();
    const QString sizes =
        fluid ? QStringLiteral("(max-width: %1px) 100vw, %1px").arg(width) : QStringLiteral("%1px").arg(width);
    return QStringLiteral(" srcset=\"%1 %2w, %3 %4w\" sizes=\"%5\"")
        .arg(address.toHtmlEscaped())
        .arg(width)
        .arg(twice.toHtmlEscaped())
        .arg(2 * width)
        .arg(sizes);
}
