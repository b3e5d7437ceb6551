// The registration of project files in temporary XDG folders.
#include "appshell/FileAssociation.h"
#include "appshell/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives each test its own data, configuration and system folders below one temporary folder, none
// of which exists until a test or the code under test makes it.
class FileAssociationTest : public ::testing::Test {
protected:
    AssociationFolders folders() const
    {
        return {dir.filePath("data"), dir.filePath("config"), {dir.filePath("system")}};
    }

    // Makes missing parent folders and truncates an existing file, so a test can call it again to
    // replace the contents. The file gets no executable permission.
    QString makeFile(const QString &name, const QByteArray &bytes = "#!/bin/sh\n") const
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The size matters to the caller: an icon of 48 pixels is expected back under hicolor/48x48.
    QString makeIcon(int size) const
    {
        const QString path = dir.filePath(QStringLiteral("icon%1.png").arg(size));
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        EXPECT_TRUE(icon.save(path));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST(FileAssociation, ProgramPathsSurviveTheExecLine)
{
    // Each path holds something that the Exec or key file rules could misread: blanks, shell
    // characters, quotes, percent signs, backslashes, letters outside ASCII or a line break.
    const char *const paths[] = {
        "/opt/My Apps/zelHTML5Gallery", "/opt/$HOME/a`b`/x", "/opt/say \"hi\"/x", "/opt/100%/x %f",
        "/opt/back\\slash/x",           "/opt/ゼル/x",       "/opt/new\nline/x",
    };
    for (const char *p : paths) {
        const QString path = QString::fromUtf8(p);
        SCOPED_TRACE(p);
        // The path as written into the entry, read back through the key file and Exec rules.
        const QString exec = FileAssociation::escapeValue(FileAssociation::quoteExecArgument(path) + " %f");
        // A raw line break would end the entry's line early. Reading undoes the steps in reverse,
        // the key file escapes first and the Exec quoting second; the appended %f disappears,
        // while a %f inside the path must stay.
        EXPECT_FALSE(exec.contains(u'\n'));
        EXPECT_EQ(FileAssociation::execArguments(FileAssociation::unescapeValue(exec)), QStringList({path}));
    }
    // One backslash in the path becomes two by Exec quoting and four by key file escaping. The C++
    // literals double each once more, so the second result shows eight.
    EXPECT_EQ(FileAssociation::quoteExecArgument("/a b/c\\d"), "\"/a b/c\\\\d\"");
    EXPECT_EQ(FileAssociation::escapeValue("\"/a b/c\\\\d\" %f"), "\"/a b/c\\\\\\\\d\" %f")
        << "four backslashes for one";
}

TEST_F(FileAssociationTest, WritesTheTypeTheEntryAndTheDefaultHandler)
{
    // The folder name holds a blank, a dollar sign, quotes, a percent sign and a backslash, all
    // legal on Linux, so the whole write and read path meets them.
    const QString program = makeFile("My Apps/zel $\"100%\"\\/zelHTML5Gallery");
    QString error;
    ASSERT_TRUE(FileAssociation(folders()).write(program, makeIcon(48), false, error)) << error.toStdString();

    // A new object, so the values come from the files and not from anything the writer remembers.
    const FileAssociation::Registration read = FileAssociation(folders()).read();
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.program, program);
    EXPECT_EQ(read.icon, dir.filePath("icon48.png"));
    EXPECT_EQ(read.description, "Zel HTML5 Project");
    EXPECT_TRUE(QFile::exists(dir.filePath("data/icons/hicolor/48x48/mimetypes/application-x-zel-project.png")));
    QFile package(dir.filePath("data/mime/packages/zelHTML5Gallery.xml"));
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray xml = package.readAll();
    EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-zel-project\">"));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.zel\"/>"));

    const QString entry = dir.filePath("data/applications/zelHTML5Gallery.desktop");
    EXPECT_EQ(KeyFile(entry).value("Desktop Entry", "MimeType"), "application/x-zel-project;");
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // GTEST_SKIP leaves the test here, so it stands after the checks that need no outside tool.
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup installs it)";
    QProcess validate;
    validate.start(validator, {entry});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST_F(FileAssociationTest, TheDefaultsFileKeepsItsOtherLines)
{
    // The project type already has another handler, between groups and lines that must survive.
    // "other.desktop" occurs once, so the expected result below differs from this text in that one
    // name.
    const QByteArray before = "# mine\n"
                              "[Added Associations]\n"
                              "image/png=viewer.desktop;\n"
                              "\n"
                              "[Default Applications]\n"
                              "text/plain=editor.desktop;\n"
                              "application/x-zel-project=other.desktop;\n"
                              "[Removed Associations]\n"
                              "image/gif=viewer.desktop;\n";
    makeFile("config/mimeapps.list", before);
    QString error;
    ASSERT_TRUE(FileAssociation(folders()).write(makeFile("zel"), QString(), false, error)) << error.toStdString();
    QFile file(dir.filePath("config/mimeapps.list"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(before).replace("other.desktop", "zelHTML5Gallery.desktop"));
    file.close();

    // Without a defaults file, write must create one that holds just its own group.
    QFile::remove(dir.filePath("config/mimeapps.list"));
    ASSERT_TRUE(FileAssociation(folders()).write(makeFile("zel"), QString(), false, error));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Default Applications]\napplication/x-zel-project=zelHTML5Gallery.desktop;\n");
}

TEST_F(FileAssociationTest, ADefaultsFileThatCannotBeReadIsNeitherWaitedOnNorReplaced)
{
    // A FIFO would block a reader that opened it; CR-only lines come from old editors.
    QDir().mkpath(dir.filePath("config"));
    const QString defaults = dir.filePath("config/mimeapps.list");
    // Opening a FIFO for reading waits until a writer appears. The write therefore runs on a
    // thread of its own with a limit of five seconds, so a block is reported as a failure instead
    // of hanging the run.
    ASSERT_EQ(mkfifo(QFile::encodeName(defaults).constData(), 0600), 0);
    auto written = std::async(std::launch::async, [&] {
        QString error;
        const bool ok = FileAssociation(folders()).write(makeFile("zel"), QString(), false, error);
        return std::make_pair(ok, error);
    });
    const bool returned = written.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Needed before the assertion below: the future of std::async waits for its thread when
    // destroyed, so leaving the test with the reader still blocked would hang.
    if (!returned) {
        QFile writer(defaults); // opening the writing end lets a blocked reader go on
        writer.open(QIODevice::WriteOnly);
    }
    ASSERT_TRUE(returned) << "blocked on the FIFO";
    const auto [ok, error] = written.get();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains(defaults)) << error.toStdString();
    // isFile is true for a regular file only, so it would show that the FIFO had been replaced.
    EXPECT_FALSE(QFileInfo(defaults).isFile()) << "the FIFO is left as it is";

    // The FIFO has to go first, since makeFile would block opening it for writing with no reader.
    QFile::remove(defaults);
    makeFile("config/mimeapps.list", "[Added Associations]\rimage/png=viewer.desktop;\r");
    QString error2;
    ASSERT_TRUE(FileAssociation(folders()).write(makeFile("zel"), QString(), false, error2)) << error2.toStdString();
    QFile file(defaults);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // There is no default group in the old text, so one is added at the end, after the two
    // converted lines.
    EXPECT_EQ(file.readAll(), "[Added Associations]\nimage/png=viewer.desktop;\n[Default Applications]\n"
                              "application/x-zel-project=zelHTML5Gallery.desktop;\n")
        << "each CR-only line stays a line";

    // In UTF-8 the byte E9 opens a sequence of three bytes, but a dot follows it, so this text is
    // invalid.
    const QByteArray latin1 = "[Added Associations]\nimage/png=caf\xe9.desktop;\n";
    makeFile("config/mimeapps.list", latin1);
    QString error3;
    EXPECT_FALSE(FileAssociation(folders()).write(makeFile("zel"), QString(), false, error3));
    EXPECT_TRUE(error3.contains(defaults) && error3.contains("UTF-8")) << error3.toStdString();
    QFile kept(defaults);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), latin1) << "a file that is not UTF-8 is not written over with replacement characters";
}

TEST_F(FileAssociationTest, WhatCountsAsAssociated)
{
    // The one object is used for all the steps, so it must look at the files anew on each call.
    const FileAssociation association(folders());
    EXPECT_FALSE(association.isAssociated());
    makeFile("data/mime/packages/zelHTML5Gallery.xml", "<mime-info/>");
    EXPECT_FALSE(association.isAssociated()) << "the type alone";

    // Another program's entry, from the system folders, as the default handler.
    makeFile("system/applications/other.desktop",
             "[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other %f\nIcon=other\n");
    makeFile("config/mimeapps.list", "[Default Applications]\napplication/x-zel-project=other.desktop;\n");
    // The default comes from the user's configuration and the entry from the system folder;
    // together with the type file they make a complete registration.
    const FileAssociation::Registration other = association.read();
    EXPECT_TRUE(other.complete);
    EXPECT_EQ(other.program, "/usr/bin/other");

    association.associateProjectFile(makeFile("zel"), QString());
    EXPECT_EQ(association.read().program, "/usr/bin/other") << "an existing registration is left alone";

    // The same entry without its Icon line makes the registration incomplete, so the next
    // associateProjectFile call has to write its own.
    makeFile("system/applications/other.desktop",
             "[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other %f\n");
    EXPECT_FALSE(association.isAssociated()) << "an entry without an icon";
    // The program file exists already, made for the call above.
    association.associateProjectFile(dir.filePath("zel"), QString());
    const FileAssociation::Registration ours = association.read();
    EXPECT_TRUE(ours.complete);
    EXPECT_EQ(ours.program, dir.filePath("zel"));
    EXPECT_EQ(ours.icon, "zelHTML5Gallery") << "without an icon file: the program's installed icon";
}

TEST_F(FileAssociationTest, NothingIsWrittenForAMissingProgram)
{
    QString error;
    // The program is never created. The missing folders below show that it is checked before
    // anything is written, so a refusal leaves no half-made registration.
    EXPECT_FALSE(FileAssociation(folders()).write(dir.filePath("none"), QString(), false, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QDir(dir.filePath("data")).exists());
    EXPECT_FALSE(QDir(dir.filePath("config")).exists());
}
