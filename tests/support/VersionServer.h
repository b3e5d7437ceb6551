#pragma once
// A local HTTP server for the update check: it records each request's head and answers with fixed
// bytes, or not at all (an empty answer), on 127.0.0.1.

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>
#include <utility>

class VersionServer : public QObject {
public:
    explicit VersionServer(QByteArray answer) : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/zel").arg(m_server.serverPort())); }
    void close() { m_server.close(); }

    QList<QByteArray> requests;

private:
    void serve(QTcpSocket *socket)
    {
        m_pending += socket->readAll();
        if (!m_pending.contains("\r\n\r\n"))
            return;
        requests << std::exchange(m_pending, QByteArray());
        if (!m_answer.isEmpty())
            socket->write(m_answer);
    }

    QTcpServer m_server;
    QByteArray m_answer;
    QByteArray m_pending;
};

// An HTTP/1.1 answer; declaredLength announces another body length than the one sent.
inline QByteArray httpAnswer(const QByteArray &status, const QByteArray &body, qint64 declaredLength = -1)
{
    const qint64 length = declaredLength < 0 ? body.size() : declaredLength;
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(length)
           + "\r\n\r\n" + body;
}
