/*
 * Collects the picture files of a folder tree in natural name order and binds a picture list to a
 * folder. Setting, reloading and querying a folder all end in the same recursive scan, which uses
 * the list's own extensions. Reloading goes through setting, so it also replaces the bound folder.
 */
#include "picturelist/FolderScan.h"

#include "base/NaturalOrder.h"
#include "picturelist/PictureList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// ".jpg" for "a.b.JPG"; the empty text for a name without a dot.
QString lowerExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

} // namespace

// The star counts only as the first entry. Names are lowered before the lookup but the list is
// not, so its entries must be lower case with their dot: "a.JPG" matches ".jpg", not ".JPG" or
// "jpg".
bool hasAcceptedExtension(const QStringList &extensions, const QString &fileName)
{
    if (!extensions.isEmpty() && extensions.first() == QLatin1String("*"))
        return true;
    return extensions.contains(lowerExtension(fileName));
}

QStringList scanFolder(const QString &folder, const QStringList &extensions, int depth)
{
    QStringList found;
    if (depth < 1)
        return found;
    QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return naturalLess(a.fileName(), b.fileName()); });
    // Pictures from subfolders come before the folder's own. Hidden folders are skipped, though
    // hidden files can still be taken. At depth 1 the recursive call returns nothing, and the
    // falling depth also ends a loop of linked folders.
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isHidden())
            found += scanFolder(entry.filePath(), extensions, depth - 1);
    }
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() && hasAcceptedExtension(extensions, entry.fileName()))
            found.append(entry.filePath());
    }
    return found;
}

QString withTrailingDelimiter(const QString &path)
{
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

void PictureList::setFolder(const QString &folder)
{
    m_folder = withTrailingDelimiter(folder);
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
        setFilePaths(scanFolder(m_folder, extensions, searchDepth));
    else
        clear();
}

void PictureList::reloadFolder()
{
    QString folder = m_folder;
    // The first picture's folder stands in for a lost one. With no pictures either, the unusable
    // folder is passed on and setFolder clears the list.
    if ((folder.isEmpty() || !QFileInfo(folder).isDir()) && count() > 0)
        folder = QFileInfo(m_items.first()->fileName).path();
    setFolder(folder);
}

QStringList PictureList::folderFiles(const QString &folder, int depth) const
{
    return scanFolder(folder, extensions, depth);
}
