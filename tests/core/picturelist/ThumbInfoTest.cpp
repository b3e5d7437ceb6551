/*
 * Checks the title made from a file name and the file stamp read into a TThumbInfo, with one file
 * that exists and one that does not.
 */
#include "picturelist/ThumbInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ThumbInfo, TitleFromFileNameDropsTheLastExtension)
{
    const struct {
        const char *path, *title;
    } cases[] = {
        {"/x/Photo.2012.jpg", "Photo.2012"}, {"IMG", "IMG"},        {"/x/.jpg", ""},
        {"a.b.c.png", "a.b.c"},              {"a..png", "a."},      {"name.", "name"},
        {"/dir.with.dots/p.jpg", "p"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(TitleFromFileName(c.path), c.title);
    }
}

TEST(ThumbInfo, ReadFileStampOfExistingAndMissingFiles)
{
    QTemporaryDir dir;
    TThumbInfo present;
    present.FileName = dir.filePath("p.jpg");
    QFile file(present.FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    EXPECT_TRUE(ReadFileStamp(present));
    EXPECT_EQ(present.Size, 5);
    EXPECT_FALSE(present.NotFound);
    EXPECT_TRUE(present.Updated.isValid());

    TThumbInfo missing;
    missing.FileName = dir.filePath("gone.jpg");
    // A wrong size set beforehand proves that a failed read puts it back to 0.
    missing.Size = 99;
    EXPECT_FALSE(ReadFileStamp(missing));
    EXPECT_TRUE(missing.NotFound);
    EXPECT_EQ(missing.Size, 0);
    // A missing file gets a time close to the present; the five seconds allow for a slow run
    // between the read and this check.
    EXPECT_LE(qAbs(missing.Time.secsTo(QDateTime::currentDateTime())), 5);
}
