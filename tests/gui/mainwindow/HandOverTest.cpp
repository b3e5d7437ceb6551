// A project handed to the window by a later start through the real socket while the window must ask
// something first. The later start's message arrives after its connection was accepted (as when it
// is slow to write), and it ends while the box is open, which closes its socket; whatever the answer,
// the window lives on and does what the answer says. (TwoInstancesTest starts the real program twice.)
#include "ShellFixture.h"
#include "SlowLaterStart.h"
#include "ThumbnailFixtures.h"
#include "appshell/AppFolders.h"
#include "appshell/ProjectSession.h"
#include "appshell/SingleInstance.h"
#include "build/MessageCatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>

namespace {

// Clicks the answer of the next box, but only once the later start has ended and its socket has
// had time to close.
class AnswerAfterExit : public QObject {
public:
    AnswerAfterExit(const std::atomic<bool> &laterEnded, QMessageBox::StandardButton answer)
        : m_laterEnded(laterEnded), m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, &AnswerAfterExit::poll);
        m_poll.start(10);
    }
    QString text;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());

        if (!box || !box->button(m_answer) || !m_laterEnded)
            return;
        if (!m_endedAt.isValid()) {
            m_endedAt.start();
            return;
        }
        if (m_endedAt.elapsed() < 200)
            return;
        m_poll.stop();
        text = box->text();
        box->button(m_answer)->click();
    }

    const std::atomic<bool> &m_laterEnded;
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
    QElapsedTimer m_endedAt;
};

::testing::AssertionResult runs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << process.readAllStandardError().toStdString();
}

// Runs an event loop, as the program's main loop does, until the condition holds or the time is up.
bool loopUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    return condition();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(HandOver, LaterStartsProjectWhileTheWindowAsksFirst)
{
    enum class Current { Changed, Unchanged };
    enum class Handed { Valid, Damaged };
    const struct {
        const char *name;
        Current current;
        Handed handed;
        QMessageBox::StandardButton answer;
        bool opensHanded;
        bool changesSaved;
    } cases[] = {
        {"changes saved, then the handed project opens", Current::Changed, Handed::Valid, QMessageBox::Yes, true, true},
        {"changes dropped, then the handed project opens", Current::Changed, Handed::Valid, QMessageBox::No, true,
         false},
        {"the hand-over cancelled", Current::Changed, Handed::Valid, QMessageBox::Cancel, false, false},
        {"a damaged project refused", Current::Unchanged, Handed::Damaged, QMessageBox::Ok, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture f;
        QDir().mkpath(f.home() + "/pictures");
        const QStringList pictures = writeSolidJpegs(f.home() + "/pictures", {"a.jpg", "b.jpg"}, Qt::darkCyan);
        const QString current = f.home() + "/work/current.zel";
        const QString handed = f.home() + "/work/handed.zel";
        QDir().mkpath(f.home() + "/work");
        ASSERT_TRUE(runs(ZEL_CLI, {"new", current, pictures.at(0)}));
        if (c.handed == Handed::Valid)
            ASSERT_TRUE(runs(ZEL_CLI, {"new", handed, pictures.at(0), pictures.at(1)}));
        else
            f.makeFile("work/handed.zel", "\xFF\x0A not a project");
        const QByteArray currentOnDisk = bytesOf(current);

        const auto w = f.start({"zelHTML5Gallery", current});
        ASSERT_EQ(w->session().path(), current);
        if (c.current == Current::Changed)
            w->session().gallery().imageQuality = 42;

        const QString runtime = f.home() + "/run";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SingleInstance instance(runtime, AppFolders::productFolderName);
        ASSERT_TRUE(instance.becomePrimary());
        QObject::connect(&instance, &SingleInstance::wakeRequested, w.get(), &MainWindow::wake);

        std::atomic<bool> laterEnded = false;
        AnswerAfterExit answerer(laterEnded, c.answer);
        std::future<bool> later = std::async(std::launch::async, [&] {
            const bool acknowledged = slowLaterStart(instance.socketPath(), handed);
            laterEnded = true;
            return acknowledged;
        });
        ASSERT_TRUE(loopUntil([&] { return !answerer.text.isEmpty(); }, 30000)) << "no box was shown";
        EXPECT_TRUE(later.get()) << "the later start was acknowledged";

        const QString expected = c.opensHanded ? handed : current;
        EXPECT_TRUE(loopUntil([&] { return w->session().path() == expected; }, 5000))
            << qPrintable(w->session().path());
        loopUntil([] { return false; }, 300);
        EXPECT_EQ(w->session().path(), expected) << "the window lives on with the project the answer leaves";
        EXPECT_EQ(bytesOf(current) != currentOnDisk, c.changesSaved);
        EXPECT_EQ(w->statusBar()->currentMessage(),
                  formatMessage(Msg::PictureAndSelectionCount, {c.opensHanded ? 2 : 1, 0}))
            << "the status bar tells of the project shown";
    }
}
