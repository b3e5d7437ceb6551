/*
 * Checks how a picture's path becomes its title and how a picture record takes size, time and
 * missing flag from the file system. The file tests make their own present, missing or special
 * file in a QTemporaryDir, which removes it when the test ends.
 */
#include "picturelist/PictureItem.h"
#include "base/FileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(PictureItem, TitleFromFileNameDropsTheLastExtension)
{
    // Only the last dot of the last path part cuts: "a..png" gives "a.", and "/x/.jpg" leaves an
    // empty title.
    const struct {
        const char *path, *title;
    } cases[] = {
        {"/x/Photo.2012.jpg", "Photo.2012"},
        {"IMG", "IMG"},
        {"/x/.jpg", ""},
        {"a.b.c.png", "a.b.c"},
        {"a..png", "a."},
        {"name.", "name"},
        {"/dir.with.dots/p.jpg", "p"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(baseNameOf(c.path), c.title);
    }
}

TEST(PictureItem, ReadFileStampOfExistingAndMissingFiles)
{
    QTemporaryDir dir;
    PictureItem present;
    present.fileName = dir.filePath("p.jpg");
    QFile file(present.fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    EXPECT_TRUE(readFileStamp(present));
    EXPECT_EQ(present.size, 5);
    EXPECT_FALSE(present.notFound);
    EXPECT_TRUE(present.updated.isValid());

    PictureItem missing;
    missing.fileName = dir.filePath("gone.jpg");
    // A stale size shows that the failed read resets it to 0.
    missing.size = 99;
    EXPECT_FALSE(readFileStamp(missing));
    EXPECT_TRUE(missing.notFound);
    EXPECT_EQ(missing.size, 0);
    EXPECT_LE(qAbs(missing.time.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(PictureItem, ReadFileStampOfAFifoReturnsAtOnce)
{
    QTemporaryDir dir;
    PictureItem fifo;
    fifo.fileName = dir.filePath("fifo.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo.fileName).constData(), 0600), 0);
    // The read gets its own thread, so a blocking open appears as a timeout and the test can still
    // free it.
    auto stamped = std::async(std::launch::async, [&] { return readFileStamp(fifo); });
    const bool returned = stamped.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!returned) {
        // Opening the writing end lets a reader blocked in its open go on.
        QFile writer(fifo.fileName);
        writer.open(QIODevice::WriteOnly);
    }
    EXPECT_TRUE(returned) << "blocked on the FIFO";
    // get() also waits for the thread to end, so the check of fifo below cannot overlap its
    // writes.
    EXPECT_FALSE(stamped.get());
    EXPECT_FALSE(fifo.notFound);
}
