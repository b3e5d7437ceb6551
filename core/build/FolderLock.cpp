/*
 * Holds an exclusive flock through an open descriptor of the folder. m_fd is set only after the
 * lock is obtained, so it also serves as the locked state.
 */
#include "build/FolderLock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool FolderLock::tryLock(const QString &folder, QString &error)
{
    // Separate opens count as separate holders even within one process, so a descriptor still held
    // on the same folder would make the flock below report busy.
    unlock();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error =
            QStringLiteral("%1: cannot open the folder: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK
                    ? QStringLiteral("%1: the folder is busy: another build is writing into it").arg(folder)
                    : QStringLiteral("%1: cannot lock the folder: %2")
                          .arg(folder, QString::fromLocal8Bit(std::strerror(reason)));
        return false;
    }
    m_fd = fd;
    return true;
}

void FolderLock::unlock()
{
    // Closing the descriptor is what releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
