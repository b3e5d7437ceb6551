#include "base/AtomicFile.h"

#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

std::atomic<qint64> bytesUntilFullDisk{-1};

// How many of count bytes the simulated disk still takes; all of them when it is off.
qint64 bytesAccepted(qint64 count)
{
    qint64 left = bytesUntilFullDisk.load();
    while (left >= 0) {
        const qint64 taken = std::min(left, count);
        if (bytesUntilFullDisk.compare_exchange_weak(left, left - taken))
            return taken;
    }
    return count;
}

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    throw ZelError(QStringLiteral("%1: cannot write: %2").arg(fileName, reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void writeFileAtomically(const QString &fileName, const QByteArray &bytes, LinkAtName link)
{
    if (link == LinkAtName::Replace && QFileInfo(fileName).isSymLink() && !QFile::remove(fileName))
        fail(fileName, QStringLiteral("cannot replace the link at this name"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fail(fileName, file.errorString());
    // Straight to the file, so that a failed write gives the system's reason (Qt's buffered
    // writes report a full disk as an unknown error).
    const qint64 accepted = bytesAccepted(bytes.size());
    for (qint64 done = 0; done < accepted;) {
        const ssize_t n = ::write(file.handle(), bytes.constData() + done, size_t(accepted - done));
        if (n < 0 && errno != EINTR)
            fail(fileName, systemReason(errno));
        done += std::max<ssize_t>(n, 0);
    }
    if (accepted < bytes.size())
        fail(fileName, systemReason(ENOSPC));
    // Data on the disk before the rename makes the new name visible, so a crash leaves the old
    // file or the new one, never an empty one.
    if (::fsync(file.handle()) != 0)
        fail(fileName, systemReason(errno));
    if (!file.commit())
        fail(fileName, file.errorString());
}

void copyFileAtomically(const QString &from, const QString &to, LinkAtName link)
{
    QFile source(from);
    openRegularFile(source);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw ZelError(QStringLiteral("%1: cannot read: %2").arg(from, source.errorString()));
    writeFileAtomically(to, bytes, link);
}

void simulateFullDiskAfter(qint64 bytes)
{
    bytesUntilFullDisk = bytes < 0 ? -1 : bytes;
}
