#include "build/SourceIdentity.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

constexpr qint64 endBytes = 64 * 1024;

} // namespace

SourceIdentity SourceIdentity::of(const QString &fileName)
{
    const QFileInfo info(fileName);
    QFile file(fileName);
    try {
        openRegularFile(file); // a FIFO would block the read
    } catch (const ZelError &) {
        return {};
    }
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0)
        return {};
    SourceIdentity identity;
    identity.size = info.size();
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    identity.inodeChanged = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    identity.inode = quint64(status.st_ino);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray head = file.read(endBytes);
    hash.addData(head);
    if (identity.size > endBytes) {
        if (!file.seek(std::max(endBytes, identity.size - endBytes)))
            return {};
        hash.addData(file.read(endBytes));
    }
    if (file.error() != QFileDevice::NoError)
        return {};
    identity.contentHash = hash.result().toHex();
    return identity;
}
