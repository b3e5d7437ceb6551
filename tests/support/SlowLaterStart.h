#pragma once
// A later start of the desktop program that is slow to write: it connects to the running one's
// socket, waits until the connection has surely been accepted, then sends the wake message with the
// project path, waits for the acknowledgement and closes. Blocking; run it on another thread while
// the test's event loop serves the running instance.

#include <QLocalSocket>
#include <QThread>

inline bool slowLaterStart(const QString &socketPath, const QString &project)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return false;
    QThread::msleep(300);
    const QByteArray path = project.toUtf8();
    socket.write("wake 1039 " + QByteArray::number(path.size()) + '\n' + path);
    if (!socket.waitForBytesWritten(5000))
        return false;
    QByteArray reply;
    while (reply.size() < 3 && socket.waitForReadyRead(5000))
        reply += socket.readAll();
    return reply == "ok\n";
}
