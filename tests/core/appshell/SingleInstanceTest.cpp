/*
 * Plays a first running instance and its later starts against each other. The first calls
 * becomePrimary, which takes a lock file in the given folder and listens on a socket there; a
 * later start calls wakePrimary, which sends a project path and blocks until it is acknowledged or
 * its time is up. The first then raises wakeRequested with that path. Since the first needs its
 * event loop to answer, a blocking later start has to run on another thread whenever an answer is
 * expected. Each test works in a temporary folder of its own, so locks and sockets of different
 * tests never meet.
 */
#include "SlowLaterStart.h"
#include "appshell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString appName = "zelHTML5Gallery";

// A later start runs in its own process; here its blocking wake runs on another thread while the
// test's event loop serves the running instance.
std::future<bool> wakeFromAnotherThread(const QString &folder, const QString &path, int timeoutMs)
{
    // The async policy matters: a deferred task would start only at get(), after the test had
    // already waited in vain for the wake. The arguments are captured by value because the task
    // may outlive the caller's temporaries.
    return std::async(std::launch::async, [=] { return SingleInstance(folder, appName).wakePrimary(path, timeoutMs); });
}

// A socket file as a crashed owner leaves it: bound, then closed without removing the file.
void leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so the name copied in below ends with a null byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

} // namespace

TEST(SingleInstance, LaterStartWakesTheFirstWithItsProjectOnce)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path(), appName);
    ASSERT_TRUE(first.becomePrimary());
    SingleInstance second(dir.path(), appName);
    EXPECT_FALSE(second.becomePrimary()) << "the lock is held by a live process";

    // The spy is in place before the later start runs, so no wake can slip past it.
    QSignalSpy woken(&first, &SingleInstance::wakeRequested);
    const QString project = "/home/u/写真/trip|2.zel";
    auto acknowledged = wakeFromAnotherThread(dir.path(), project, 10000);
    ASSERT_TRUE(woken.wait(10000));
    // get() blocks this thread and with it the first instance's event loop, so it succeeds only if
    // the acknowledgement needs no further events here.
    EXPECT_TRUE(acknowledged.get());
    auto plainWake = wakeFromAnotherThread(dir.path(), QString(), 10000);
    // Waits for a fresh emission: the one already recorded does not count. A start without a
    // project still wakes the first, with an empty path.
    ASSERT_TRUE(woken.wait(10000));
    EXPECT_TRUE(plainWake.get());
    ASSERT_EQ(woken.size(), 2);
    EXPECT_EQ(woken.at(0).at(0).toString(), project);
    EXPECT_EQ(woken.at(1).at(0).toString(), "");
}

TEST(SingleInstance, WakeIsRaisedAfterTheSocketsSignalHasReturned)
{
    // The receiver may open modal boxes, in whose event loop the later start's socket closes and is
    // deleted: the wake must not be raised from inside that socket's signal.
    QTemporaryDir dir;
    SingleInstance first(dir.path(), appName);
    ASSERT_TRUE(first.becomePrimary());
    auto *server = first.findChild<QLocalServer *>();
    ASSERT_TRUE(server);
    // Set by a slot that runs after the instance's own readyRead slot. If the wake were raised
    // from inside that slot, this would still be false when the receiver looks at it.
    bool readyReadReturned = false;
    // Connected after the instance's own slots, these run once those have returned.
    QObject::connect(server, &QLocalServer::newConnection, [&] {
        // The server's pending connections are its children, which is how the test reaches sockets
        // that the instance otherwise keeps to itself.
        for (QLocalSocket *socket : server->findChildren<QLocalSocket *>())
            QObject::connect(socket, &QLocalSocket::readyRead, [&] { readyReadReturned = true; });
    });
    // Starts as true, so the test also fails if the receiver never runs.
    bool raisedInsideTheSignal = true;
    QObject::connect(&first, &SingleInstance::wakeRequested, [&] { raisedInsideTheSignal = !readyReadReturned; });
    QSignalSpy woken(&first, &SingleInstance::wakeRequested);
    auto acknowledged = std::async(std::launch::async, [&] { return slowLaterStart(first.socketPath(), "/p/x.zel"); });
    ASSERT_TRUE(woken.wait(10000));
    EXPECT_TRUE(acknowledged.get());
    EXPECT_EQ(woken.at(0).at(0).toString(), "/p/x.zel");
    EXPECT_FALSE(raisedInsideTheSignal);
}

TEST(SingleInstance, DeadOwnersLockAndSocketAreTakenOver)
{
    QTemporaryDir dir;
    const QString lockPath = QDir(dir.path()).filePath(appName + ".lock");
    // Lock files in QLockFile's own format: process id, program name, host name.
    const auto writeLock = [&](qint64 pid, const QString &program) {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
                   + '\n');
    };
    // This process's own id and program name describe a living owner, so the handwritten lock
    // counts as held.
    writeLock(QCoreApplication::applicationPid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(SingleInstance(dir.path(), appName).becomePrimary()) << "a live owner keeps its lock, however old";

    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // The id has to be read while the process is known to have started, as QProcess reports 0 once
    // it has ended. After waitForFinished the process is gone and its id names a dead owner.
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    writeLock(deadPid, "true");
    const QString socketPath = QDir(dir.path()).filePath(appName + ".socket");
    leaveStaleSocket(socketPath);
    // A fatal assertion in the helper leaves only the helper, so the test checks for itself that
    // the file is there.
    ASSERT_TRUE(QFile::exists(socketPath));

    SingleInstance restarted(dir.path(), appName);
    // Taking the lock is half of the work: a leftover socket file makes a new bind to the same
    // name fail, so it has to go before the instance can listen.
    ASSERT_TRUE(restarted.becomePrimary());
    QSignalSpy woken(&restarted, &SingleInstance::wakeRequested);
    auto acknowledged = wakeFromAnotherThread(dir.path(), "/p/x.zel", 10000);
    ASSERT_TRUE(woken.wait(10000)) << "the stale socket file was replaced";
    EXPECT_TRUE(acknowledged.get());
}

TEST(SingleInstance, WakeGivesUpWhenTheFirstDoesNotAnswer)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path(), appName);
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy woken(&first, &SingleInstance::wakeRequested);
    // The first instance's thread is busy (it is this one), so the acknowledgement cannot come.
    QElapsedTimer clock;
    clock.start();
    // Called on this thread on purpose. The system completes the connection without the first
    // instance's help, so it is the missing acknowledgement that uses up the 300 ms.
    EXPECT_FALSE(SingleInstance(dir.path(), appName).wakePrimary("/p/x.zel", 300));
    // Far above 300 ms to allow for a slow machine, yet low enough to show that the wait is
    // bounded.
    EXPECT_LT(clock.elapsed(), 5000);

    // Here there is no socket at all, so the attempt fails without a connection.
    QTemporaryDir empty;
    EXPECT_FALSE(SingleInstance(empty.path(), appName).wakePrimary(QString(), 200)) << "nobody listens";
}

TEST(SingleInstance, MalformedMessagesAreDropped)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path(), appName);
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy woken(&first, &SingleInstance::wakeRequested);
    // Three shapes of bad input: a complete line that is no wake, a wake line with a huge number,
    // and a hundred bytes without a line end.
    for (const QByteArray &message :
         {QByteArray("hello\n"), QByteArray("wake 1039 99999999\n"), QByteArray(100, 'w')}) {
        SCOPED_TRACE(message.left(20).toStdString());
        QLocalSocket socket;
        QSignalSpy dropped(&socket, &QLocalSocket::disconnected);
        socket.connectToServer(first.socketPath());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(message);
        // The wait runs the event loop for both ends, which live on this thread. The client never
        // closes by itself, so the disconnect has to come from the first instance.
        EXPECT_TRUE(dropped.wait(5000));
        EXPECT_EQ(socket.bytesAvailable(), 0) << "no acknowledgement";
    }
    EXPECT_TRUE(woken.isEmpty());
}
