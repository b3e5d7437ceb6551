#include "picturelist/PictureItem.h"

#include <QFileInfo>
#include <algorithm>

bool readFileStamp(PictureItem &info)
{
    const QFileInfo stamp(info.fileName);
    if (!stamp.exists()) {
        info.time = info.updated = QDateTime::currentDateTime();
        info.size = 0;
        info.notFound = true;
        return false;
    }
    // Read from the file system only: opening a FIFO would block until someone writes to it.
    if (!stamp.isFile() || !stamp.isReadable())
        return false;
    const QDateTime modified = stamp.lastModified();
    const QDateTime born = stamp.birthTime();
    // Not every file system records a creation time; the last write is the closest stand-in.
    info.time = born.isValid() ? born : modified;
    info.updated = modified;
    info.size = stamp.size();
    return true;
}

int indexOfFile(const QList<PictureItem *> &items, const QString &path)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](PictureItem *i) { return i->fileName == path; });
    return it == items.end() ? -1 : int(it - items.begin());
}
