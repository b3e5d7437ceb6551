/*
 * Builds the srcset and sizes attributes from the copies that exist on disk.
 */
#include "generator/SourceSet.h"

#include "imaging/loading/DoubleSize.h"

#include <QFile>
#include <QStringList>

QString sourceSetAttributes(const QString &folder, const QString &address, int width, bool fluid, OfferedCopies offered)
{
    auto candidate = [](const QString &file, int w) {
        return QStringLiteral("%1 %2w").arg(file.toHtmlEscaped()).arg(w);
    };
    // Both names are relative; the folder is prepended just for the existence test.
    const QString half = halfSizeFileName(address);
    const QString twice = doubleSizeFileName(address);
    QStringList candidates;
    if (offered.half && QFile::exists(folder + half))
        candidates << candidate(half, width / 2);
    candidates << candidate(address, width);
    if (offered.twice && QFile::exists(folder + twice))
        candidates << candidate(twice, 2 * width);
    // Only the picture itself is left, so there is nothing to choose from.
    if (candidates.size() == 1)
        return QString();
    // A fluid width of 720 gives "(max-width: 720px) 100vw, 720px".
    const QString sizes =
        fluid ? QStringLiteral("(max-width: %1px) 100vw, %1px").arg(width) : QStringLiteral("%1px").arg(width);
    return QStringLiteral(" srcset=\"%1\" sizes=\"%2\"").arg(candidates.join(QStringLiteral(", ")), sizes);
}
