#include "base/RegularFile.h"

#include "base/ZelError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

private:
    int m_fd;
};

// Up to maxBytes of the file, read in growing steps: the size the system reports is only a hint.
QByteArray readBounded(const QString &fileName, qint64 maxBytes)
{
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const Descriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(fileName, systemReason()));
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        throw ZelError(QStringLiteral("%1: cannot read: %2").arg(fileName, systemReason()));
    if (!S_ISREG(st.st_mode))
        throw ZelError(QStringLiteral("%1: not a regular file").arg(fileName));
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
