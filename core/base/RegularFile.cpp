#include "base/RegularFile.h"

#include "base/ZelError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An open descriptor that is closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }
    // The descriptor, no longer closed here.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Opens the file for reading when it is a regular one; st receives its status. Non-blocking, so that
// opening a FIFO returns at once instead of waiting for a writer. The caller closes the descriptor.
int openRegular(const QString &fileName, struct stat &st)
{
    Descriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(fileName, systemReason()));
    if (::fstat(file.fd(), &st) != 0)
        throw ZelError(QStringLiteral("%1: cannot read: %2").arg(fileName, systemReason()));
    if (!S_ISREG(st.st_mode))
        throw ZelError(QStringLiteral("%1: not a regular file").arg(fileName));
    return file.release();
}

// Up to maxBytes of the file, read in growing steps: the size the system reports is only a hint.
QByteArray readBounded(const QString &fileName, qint64 maxBytes)
{
    struct stat st {};
    const Descriptor file(openRegular(fileName, st));
    QByteArray data;
    data.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes, std::max<qint64>(st.st_size, 0))));
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got >= maxBytes)
                break;
            data.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes, std::max<qint64>(got * 2, 64 * 1024))));
        }
        const ssize_t n = ::read(file.fd(), data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ZelError(QStringLiteral("%1: cannot read: %2").arg(fileName, systemReason()));
        if (n == 0)
            break;
        got += n;
    }
    data.resize(static_cast<qsizetype>(got));
    return data;
}

} // namespace

QByteArray readRegularFile(const QString &fileName, qint64 limit)
{
    QByteArray data = readBounded(fileName, limit + 1);
    if (data.size() > limit)
        throw ZelError(QStringLiteral("%1: file too large for a picture").arg(fileName));
    return data;
}

QByteArray readFileHead(const QString &fileName, qint64 maxBytes)
{
    return readBounded(fileName, maxBytes);
}

void openRegularFile(QFile &file)
{
    struct stat st {};
    const int fd = openRegular(file.fileName(), st);
    // Regular files never block: the descriptor goes back to ordinary reads.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(file.fileName(), file.errorString()));
    }
}
