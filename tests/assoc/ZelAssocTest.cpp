/*
 * Starts the real zelAssoc executable as a child process, with its XDG variables pointing into a
 * temporary folder, then reads the result back through FileAssociation. Each test has a temporary
 * folder of its own, so the user's own associations are not touched. What the child prints on
 * standard error is kept to explain a failed check.
 */
#include "appshell/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZelAssocTest : public ::testing::Test {
protected:
    // No system folders here, and the child's XDG_DATA_DIRS names one that is never created, so
    // both sides see only what zelAssoc wrote.
    AssociationFolders folders() const { return {dir.filePath("data"), dir.filePath("config"), {}}; }
    QString programDir() const { return QFileInfo(QStringLiteral(ZEL_ASSOC)).absolutePath() + u'/'; }

    // Runs zelAssoc with arguments in the temporary folders; its exit code.
    int run(const QStringList &arguments, const AssociationFolders &xdg)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", xdg.dataHome);
        environment.insert("XDG_CONFIG_HOME", xdg.configHome);
        environment.insert("XDG_DATA_DIRS", dir.filePath("system"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZEL_ASSOC), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        errorOutput = process.readAllStandardError();
        // A crash gives -1, which can't be taken for the exit codes 0 and 1 expected below.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir dir;
    QByteArray errorOutput;
};

} // namespace

TEST_F(ZelAssocTest, RegistersTheProgramItIsGivenOrTheOneBesideIt)
{
    const QString blank = dir.filePath("My Programs/zelHTML5Gallery");
    QDir().mkpath(QFileInfo(blank).path());
    QFile(blank).open(QIODevice::WriteOnly);
    const struct {
        const char *what;
        QStringList arguments;
        QString registered;
    } cases[] = {
        {"no argument: the program beside zelAssoc", {}, programDir() + "zelHTML5Gallery"},
        {"a missing file: the program beside zelAssoc", {dir.filePath("none")}, programDir() + "zelHTML5Gallery"},
        {"a path with a blank stays whole", {blank}, blank},
    };
    // The cases share their folders, so the last one also shows that a new program replaces the
    // one registered before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(run(c.arguments, folders()), 0) << errorOutput.toStdString();
        const FileAssociation::Registration registration = FileAssociation(folders()).read();
        EXPECT_TRUE(registration.complete);
        EXPECT_EQ(registration.program, c.registered);
        EXPECT_EQ(registration.icon, programDir() + "rsc/zelslider.png");
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("data/icons/hicolor/256x256/mimetypes/application-x-zel-project.png")));
}

TEST_F(ZelAssocTest, AFolderThatCannotBeWrittenEndsWithExitCode1)
{
    // A file where the configuration folder should be (a permission test would not hold for root).
    QFile(dir.filePath("blocked")).open(QIODevice::WriteOnly);
    AssociationFolders blocked = folders();
    // A folder can't be made below a regular file. The data folder stays writable, so only the
    // configuration side is blocked.
    blocked.configHome = dir.filePath("blocked/config");
    EXPECT_EQ(run({}, blocked), 1);
    EXPECT_TRUE(errorOutput.startsWith("zelAssoc: ")) << errorOutput.toStdString();
    EXPECT_FALSE(FileAssociation(blocked).isAssociated());
}
