// The real program started twice on one user's folders: the second start hands its project to the
// first and ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the process's error output until it holds text.
bool waitForError(QProcess &process, QByteArray &seen, const QByteArray &text)
{
    // What was read stays in seen across calls, so a text that an earlier call already took from
    // the pipe is still found by a later one.
    QSignalSpy more(&process, &QProcess::readyReadStandardError);
    for (;;) {
        // Reading comes before the look at the state, so the last words of a process that has just
        // ended are searched too.
        seen += process.readAllStandardError();
        if (seen.contains(text))
            return true;
        // A running process may stay quiet for 20 seconds at a time before the search gives up.
        if (process.state() == QProcess::NotRunning || !more.wait(20000))
            return false;
    }
}

} // namespace

TEST(TwoInstances, SecondStartHandsItsProjectToTheFirstAndEnds)
{
    QTemporaryDir home;
    const QString root = home.path();
    for (const char *folder : {"/run", "/share/zelHTML5Gallery/Ini", "/work", "/config"})
        QDir().mkpath(root + folder);
    // The XDG rules want a runtime folder that is open to its owner alone.
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Developer mode: the first instance writes its log to its error output.
    QFile ini(root + "/share/zelHTML5Gallery/Ini/zelHTML5Gallery.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[System]\r\nDebug=1\r\n");
    ini.close();
    ASSERT_TRUE(QFile::copy(ZEL_RSC_DIR "stdSetting.zel", root + "/work/p.zel"));

    // Both processes get this one environment, which is what makes them share the same user
    // folders. The offscreen platform needs no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root);
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_DATA_HOME", root + "/share");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(ZEL_PROGRAM, {});
    ASSERT_TRUE(first.waitForStarted());
    QByteArray firstLog;
    // A started process is not enough: the first instance has to have got as far as its log before
    // the second one starts.
    ASSERT_TRUE(waitForError(first, firstLog, "CPU =")) << firstLog.toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    // The relative name p.zel has a meaning only in the second process's folder, yet the full path
    // is expected in the first one's log.
    second.setWorkingDirectory(root + "/work");
    second.start(ZEL_PROGRAM, {"p.zel"});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    EXPECT_TRUE(waitForError(first, firstLog, "wake " + QFile::encodeName(root + "/work/p.zel") + "\n"))
        << firstLog.toStdString();
    // firstLog holds what was read since the start, so a project handed over twice by then would
    // count 2.
    EXPECT_EQ(firstLog.count("wake "), 1);
    // The first instance is still running here; it is ended and waited for before the temporary
    // folder goes.
    first.kill();
    first.waitForFinished();
}
