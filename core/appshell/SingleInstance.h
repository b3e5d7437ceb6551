#pragma once
// One running desktop program per user. The first start takes a lock file in the user's private
// runtime folder and listens on a local socket beside it; a later start finds the lock taken,
// sends the running one a wake message with the absolute path of the project it was given (or an
// empty path), waits for the acknowledgement and ends.
//
// The lock outlives nothing: a lock whose owner has died is taken over, and a socket file left by
// a crashed owner is replaced. Every wait of a later start is bounded, so a running instance that
// hangs cannot hang it.
//
// Wire format, client to server: "wake 1039 <n>\n" followed by n bytes of UTF-8 path
// (n at most MaxPathBytes); server to client: "ok\n" once the message is complete.
//
// Thread contract: a primary instance lives on the thread that runs its event loop (the UI
// thread) and signals there; wakePrimary blocks the calling thread and may run on any thread.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int maxPathBytes = 64 * 1024;

    // folder: the user's private runtime folder; name: the base name of the lock and socket files.
    SingleInstance(const QString &folder, const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder of the standard locations.
    static QString standardFolder();

    // Takes the lock and starts listening. False when another live process holds the lock; then
    // this start should call wakePrimary and end.
    bool becomePrimary();
    // Sends the wake message with projectPath to the running instance; true when it acknowledged
    // within timeoutMs. Retries connecting while the running instance is still starting.
    bool wakePrimary(const QString &projectPath, int timeoutMs) const;

    QString socketPath() const { return m_socketPath; }

signals:
    // A later start asked to be replaced by this one; projectPath is absolute or empty. Raised from
    // the event loop after the message was acknowledged, never from inside the socket's signals.
    void wakeRequested(const QString &projectPath);

private:
    void acceptConnection();
    void readMessage(QLocalSocket *socket);

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
