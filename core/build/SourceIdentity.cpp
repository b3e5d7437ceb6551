/*
 * Opens the file once and takes both the status and the hashed bytes from that handle, so they
 * describe one file even if the name is replaced meanwhile. Failures return a default
 * SourceIdentity, whose empty contentHash makes isValid() false. An empty file is still valid,
 * because the hash of no bytes is not empty text.
 */
#include "build/SourceIdentity.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QCryptographicHash>
#include <QFile>
#include <sys/stat.h>

namespace {

constexpr qint64 endBytes = 64 * 1024;

} // namespace

SourceIdentity SourceIdentity::of(const QString &fileName)
{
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
    // All from the one status of the open file.
    identity.size = qint64(status.st_size);
    identity.modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    identity.inodeChanged = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    identity.inode = quint64(status.st_ino);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray head = file.read(endBytes);
    hash.addData(head);
    if (identity.size > endBytes) {
        // The tail never overlaps the head: a 100 KiB file continues at 64 KiB and adds 36, a 200
        // KiB file jumps to 136 KiB.
        if (!file.seek(std::max(endBytes, identity.size - endBytes)))
            return {};
        hash.addData(file.read(endBytes));
    }
    if (file.error() != QFileDevice::NoError)
        return {};
    identity.contentHash = hash.result().toHex();
    return identity;
}
