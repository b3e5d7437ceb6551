#include "picturelist/PictureItem.h"
#include "base/FileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PictureItem, TitleFromFileNameDropsTheLastExtension)
{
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
    missing.size = 99;
    EXPECT_FALSE(readFileStamp(missing));
    EXPECT_TRUE(missing.notFound);
    EXPECT_EQ(missing.size, 0);
    EXPECT_LE(qAbs(missing.time.secsTo(QDateTime::currentDateTime())), 5);
}
