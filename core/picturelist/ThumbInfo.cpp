/*
 * Reads a picture file's dates and size into its list item, and derives a default title from a
 * file name.
 */
#include "picturelist/ThumbInfo.h"

#include <QFile>
#include <QFileInfo>

bool ReadFileStamp(TThumbInfo &info)
{
    QFile file(info.FileName);
    if (!file.exists()) {
        info.Time = info.Updated = QDateTime::currentDateTime();
        info.Size = 0;
        info.NotFound = true;
        return false;
    }
    // The file exists but cannot be read: NotFound stays as it was.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo stamp(file);
    const QDateTime modified = stamp.lastModified();
    const QDateTime born = stamp.birthTime();
    // Not every file system records a creation time; the last write is the closest stand-in.
    info.Time = born.isValid() ? born : modified;
    info.Updated = modified;
    info.Size = file.size();
    return true;
}

QString TitleFromFileName(const QString &path)
{
    QStringList pieces = QFileInfo(path).fileName().split(u'.');
    // A trailing dot leaves an empty last piece, which is not an extension: "photo.jpg." still
    // gives "photo", and "photo." gives "photo" too.
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    if (pieces.size() > 1)
        pieces.removeLast();
    return pieces.join(u'.');
}
