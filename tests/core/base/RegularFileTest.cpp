/*
 * Puts a regular file, a FIFO and a folder in a temporary directory, leaves a fourth path missing,
 * and hands each path to openRegularFile. The regular file has to come back open, readable and
 * seekable. The other three have to throw a ZelError that starts with the path and holds the
 * reason, with the QFile left closed.
 */
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Readers that seek or map open files through openRegularFile: only regular files open, and nothing
// waits for a FIFO's writer.
TEST(RegularFile, OnlyRegularFilesOpenAndNothingWaits)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath("a.jpg");
    QFile write(regular);
    ASSERT_TRUE(write.open(QIODevice::WriteOnly));
    write.write("bytes");
    write.close();
    const QString fifo = dir.filePath("pipe.jpg");
    // The test opens no writer for this FIFO, so a plain blocking open for reading would hang here
    // instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(dir.filePath("folder.jpg"));
    const struct {
        QString path;
        const char *reason; // nothing: opens
    } cases[] = {
        {regular, nullptr},
        {fifo, "not a regular file"},
        {dir.filePath("folder.jpg"), "not a regular file"},
        {dir.filePath("gone.jpg"), "cannot open"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QFile file(c.path);
        QString error;
        try {
            openRegularFile(file);
        } catch (const ZelError &e) {
            error = e.message();
        }
        if (!c.reason) {
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(file.readAll(), "bytes") << "reads as a plain file";
            EXPECT_TRUE(file.seek(1));
        } else {
            EXPECT_TRUE(error.startsWith(c.path + ": ") && error.contains(c.reason)) << error.toStdString();
            EXPECT_FALSE(file.isOpen());
        }
    }
}
