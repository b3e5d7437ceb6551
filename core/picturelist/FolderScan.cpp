#include "picturelist/FolderScan.h"

#include "picturelist/CustomImgLS.h"

#include <QDir>
#include <QFileInfo>

namespace {

// ".jpg" for "a.b.JPG"; the empty text for a name without a dot.
QString LowerExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

} // namespace

bool HasAcceptedExtension(const QStringList &extensions, const QString &fileName)
{
    if (!extensions.isEmpty() && extensions.first() == QLatin1String("*"))
        return true;
    return extensions.contains(LowerExtension(fileName));
}

QStringList ScanFolder(const QString &folder, const QStringList &extensions, int depth)
{
    QStringList found;
    if (depth < 1)
        return found;
    // One listing for both passes keeps the file system's order in each of them.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isHidden())
            found += ScanFolder(entry.filePath(), extensions, depth - 1);
    }
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() && HasAcceptedExtension(extensions, entry.fileName()))
            found.append(entry.filePath());
    }
    return found;
}

QString WithTrailingDelimiter(const QString &path)
{
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

void TCustomImgLS::SetFolder(const QString &folder)
{
    FFolder = WithTrailingDelimiter(folder);
    if (!FFolder.isEmpty() && QFileInfo(FFolder).isDir())
        AssignFileLS(ScanFolder(FFolder, FileExt, FileSearchDepth));
    else
        Clear(true, true);
}

void TCustomImgLS::mReloadFolder()
{
    QString folder = FFolder;
    if ((folder.isEmpty() || !QFileInfo(folder).isDir()) && Count() > 0)
        folder = QFileInfo(FList.first()->FileName).path();
    SetFolder(folder);
}

QStringList TCustomImgLS::GetFileLS(const QString &folder, int depth) const
{
    return ScanFolder(folder, FileExt, depth);
}
