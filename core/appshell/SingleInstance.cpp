#include "appshell/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

const QByteArray ack = QByteArrayLiteral("ok\n");
const QByteArray headerStart = QByteArrayLiteral("wake 1039 ");
constexpr int maxHeaderBytes = 32;
constexpr int connectRetryMs = 20;

// The payload length of a complete header line at the start of buffer: -1 while the line is
// incomplete, -2 when it is malformed.
qsizetype payloadLength(const QByteArray &buffer, qsizetype &headerSize)
{
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0)
        return buffer.size() > maxHeaderBytes ? -2 : -1;
    headerSize = end + 1;
    if (!buffer.startsWith(headerStart))
        return -2;
    bool ok = false;
    const qsizetype length = buffer.mid(headerStart.size(), end - headerStart.size()).toLongLong(&ok);
    return ok && length >= 0 && length <= SingleInstance::maxPathBytes ? length : -2;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name, QObject *parent)
    : QObject(parent), m_socketPath(QDir(folder).filePath(name + QStringLiteral(".socket"))),
      m_lock(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    // Only a dead owner makes the lock stale, however long a running instance has held it.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool SingleInstance::becomePrimary()
{
    if (!m_lock.tryLock(0))
        return false;
    // Holding the lock, any socket file left here belongs to a dead owner.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // Without the socket this instance still runs alone; later starts then report that it does
    // not answer instead of starting a second one.
    m_server->listen(m_socketPath);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    const QByteArray buffer = socket->peek(maxHeaderBytes + maxPathBytes + 1);
    qsizetype headerSize = 0;
    const qsizetype length = payloadLength(buffer, headerSize);
    if (length == -2) {
        socket->abort();
        return;
    }
    if (length < 0 || buffer.size() < headerSize + length)
        return;
    socket->read(headerSize + length);
    const QString path = QString::fromUtf8(buffer.mid(headerSize, length));
    socket->write(ack);
    socket->flush();
    // Handed on from the event loop, not from inside the socket's signal: the receiver may open
    // modal boxes, and while one is open the later start ends and its socket is deleted.
    QMetaObject::invokeMethod(this, [this, path] { emit wakeRequested(path); }, Qt::QueuedConnection);
}

bool SingleInstance::wakePrimary(const QString &projectPath, int timeoutMs) const
{
    const QByteArray path = projectPath.toUtf8();
    if (path.size() > maxPathBytes)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        // The running instance holds the lock but may not listen yet.
        QThread::msleep(connectRetryMs);
    }
    socket.write(headerStart + QByteArray::number(path.size()) + '\n' + path);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    QByteArray reply;
    while (reply.size() < ack.size()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        reply += socket.read(ack.size() - reply.size());
    }
    return reply == ack;
}
