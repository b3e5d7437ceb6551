#include "picturelist/PictureItem.h"

#include <QFile>
#include <QFileInfo>

bool readFileStamp(PictureItem &info)
{
    QFile file(info.fileName);
    if (!file.exists()) {
        info.time = info.updated = QDateTime::currentDateTime();
        info.size = 0;
        info.notFound = true;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo stamp(file);
    const QDateTime modified = stamp.lastModified();
    const QDateTime born = stamp.birthTime();
    // Not every file system records a creation time; the last write is the closest stand-in.
    info.time = born.isValid() ? born : modified;
    info.updated = modified;
    info.size = file.size();
    return true;
}
