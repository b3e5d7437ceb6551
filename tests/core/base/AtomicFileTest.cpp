/*
 * Checks that a file written or copied through the atomic functions is either replaced whole or
 * left as it was. A simulated full disk interrupts writes at chosen points, after which the old
 * content must still be there and the ZelError must name the target and the reason. Further tests
 * cover unreadable sources, missing folders and symbolic links at the target's name.
 */
#include "base/AtomicFile.h"
#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The marker tells a missing file from an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// The disk fills up after a budget of bytes for as long as the object lives.
struct FullDisk {
    explicit FullDisk(qint64 bytes) { simulateFullDiskAfter(bytes); }
    // -1 lifts the limit again. Doing so in the destructor keeps a failed case from starving the
    // writes that follow.
    ~FullDisk() { simulateFullDiskAfter(-1); }
};

} // namespace

TEST(AtomicFile, AFullDiskKeepsTheOldFileAndNamesTheReason)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("index.html");
    const QString copy = dir.filePath("jquery.min.js");
    writeFileAtomically(page, "old page");
    writeFileAtomically(copy, "old script");
    const QString source = dir.filePath("source.js");
    writeFileAtomically(source, QByteArray(5000, 'j'));

    // The budgets stop the write at different points: before the first byte, after 3 bytes of "a
    // new page", and after 4096 of the 5000 bytes being copied. The files themselves were written
    // earlier, while there was no limit.
    const struct {
        const char *what;
        qint64 budget;
        std::function<void()> write;
        QString target;
        QByteArray before;
    } cases[] = {
        {"nothing fits", 0, [&] { writeFileAtomically(page, "new page"); }, page, "old page"},
        {"the disk fills in the middle", 3, [&] { writeTextLines(page, {"a new page"}); }, page, "old page"},
        {"a copy fills the disk", 4096, [&] { copyFileAtomically(source, copy); }, copy, "old script"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so no case inherits what an earlier one left of its budget.
        FullDisk full(c.budget);
        try {
            c.write();
            ADD_FAILURE() << "no error";
        } catch (const ZelError &e) {
            EXPECT_TRUE(e.message().startsWith(c.target + ": cannot write: ")) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith("No space left on device")) << e.message().toStdString();
        }
        EXPECT_EQ(contentOf(c.target), c.before);
    }
    // The three are index.html, jquery.min.js and source.js.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left behind";
}

TEST(AtomicFile, ReplacesWholeAndReportsUnwritableAndUnreadableFiles)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("style.css");
    writeFileAtomically(target, "first");
    copyFileAtomically(target, dir.filePath("copy.css"));
    writeFileAtomically(target, "second, longer");
    EXPECT_EQ(contentOf(target), "second, longer");
    EXPECT_EQ(contentOf(dir.filePath("copy.css")), "first");

    // When the source cannot be opened, the message has to name the source and not the target.
    const QString missing = dir.filePath("absent.js");
    try {
        copyFileAtomically(missing, dir.filePath("x.js"));
        ADD_FAILURE() << "no error";
    } catch (const ZelError &e) {
        EXPECT_TRUE(e.message().startsWith(missing + ": cannot open: ")) << e.message().toStdString();
    }
    // Missing parent folders are an error; they are not created.
    EXPECT_THROW(writeFileAtomically(dir.filePath("no/such/folder/x.txt"), "x"), ZelError);
}

TEST(AtomicFile, ALinkAtTheNameIsFollowedOrReplacedAsAsked)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere.txt");
    writeFileAtomically(elsewhere, "theirs");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    // By default the write goes through the link and changes the file it points to.
    writeFileAtomically(link, "followed");
    EXPECT_EQ(contentOf(elsewhere), "followed") << "a user's settings kept elsewhere";
    // With Replace the link itself gives way to a regular file, and the file it pointed to keeps
    // its content.
    writeFileAtomically(link, "in its place", LinkAtName::Replace);
    EXPECT_EQ(contentOf(elsewhere), "followed");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(link), "in its place");
}
