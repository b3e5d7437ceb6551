/*
 * Exercises the list of recent projects, whose lines hold a path and, after a bar, a picture
 * count. Since a bar may also occur in a file name, much depends on how a line is split. The tests
 * fill the list through add() or through a file written by hand, then compare lines() or the raw
 * bytes, where the newest entry comes first.
 */
#include "appshell/ProjectHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file, which is enough where only its existence matters; an existing one would
// be emptied.
QString touch(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

TEST(ProjectHistory, LineParsing)
{
    // Only the last bar can separate a count, and only if a count follows it. "/p/a|b.zel|3"
    // splits before the 3, whereas "/p/a|b.zel" stays whole because "b.zel" is no count.
    const struct {
        const char *what, *line, *path, *count;
    } cases[] = {
        {"path and count", "/p/trip.zel|12", "/p/trip.zel", "12"},
        {"a bar inside the file name", "/p/a|b.zel|3", "/p/a|b.zel", "3"},
        {"a bar that ends the file name", "/p/a|b|7", "/p/a|b", "7"},
        {"no count: all path", "/p/a|b.zel", "/p/a|b.zel", ""},
        {"no bar at all", "/p/plain.zel", "/p/plain.zel", ""},
        {"an empty count is no count", "/p/x.zel|", "/p/x.zel|", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectHistory::Entry e = ProjectHistory::parse(c.line);
        EXPECT_EQ(e.path, c.path);
        EXPECT_EQ(e.count, c.count);
    }
}

TEST(ProjectHistory, AddKeepsOneEntryPerExactPathNewestFirst)
{
    ProjectHistory h;
    h.add("/p/A.zel", 3);
    h.add("/p/a.zel", 4);
    h.add("/p/x|y.zel", 5);
    // Adding a known path again moves it to the top with the new count 9, while "/p/a.zel" differs
    // in case and stays an entry of its own.
    h.add("/p/A.zel", 9);
    // A path with a line break is dropped, since the file holds one entry on each line.
    h.add("/p/bad\nname.zel", 1);
    EXPECT_EQ(h.lines(), QStringList({"/p/A.zel|9", "/p/x|y.zel|5", "/p/a.zel|4"}));
    h.remove("/p/x|y.zel");
    EXPECT_EQ(h.lines(), QStringList({"/p/A.zel|9", "/p/a.zel|4"}));
}

TEST(ProjectHistory, FileBytesAndReload)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("history.cfg");
    ProjectHistory h;
    EXPECT_FALSE(h.load(file)) << "a missing file";
    h.add("/p/old.zel", 1);
    h.add("/p/写真.zel", 12);
    h.save(file);
    QFile raw(file);
    raw.open(QIODevice::ReadOnly);
    EXPECT_EQ(raw.readAll(), QByteArray("\xEF\xBB\xBF/p/写真.zel|12\r\n/p/old.zel|1\r\n"));
    ProjectHistory reloaded;
    EXPECT_TRUE(reloaded.load(file));
    EXPECT_EQ(reloaded.lines(), h.lines());
}

TEST(ProjectHistory, ClearNonExistingKeepsExistingFilesWithOrWithoutCount)
{
    QTemporaryDir dir;
    const QString kept = touch(dir, "kept|1.zel");
    const QString bare = touch(dir, "bare.zel");
    ProjectHistory h;
    const QString file = dir.filePath("history.cfg");
    QFile raw(file);
    raw.open(QIODevice::WriteOnly);
    // Written by hand to get lines without a count or without a path, and with bare LF as line
    // end.
    raw.write(
        QString(kept + "|4\n" + dir.filePath("gone.zel") + "|2\n" + bare + "\n|3\n" + dir.path() + "|1\n").toUtf8());
    // Closing flushes the buffered bytes; load() would otherwise find the file incomplete.
    raw.close();
    ASSERT_TRUE(h.load(file));
    h.clearNonExisting();
    EXPECT_EQ(h.lines(), QStringList({kept + "|4", bare})) << "missing files, empty paths and folders go";
}

TEST(ProjectHistory, RenameMovesTheFileAndKeepsTheCount)
{
    QTemporaryDir dir;
    const QString x = touch(dir, "x.zel");
    const QString bare = touch(dir, "bare.zel");
    ProjectHistory h;
    h.add(x, 12);
    EXPECT_FALSE(h.rename(0, x)) << "the new name exists already";
    EXPECT_TRUE(h.rename(0, dir.filePath("y.zel")));
    EXPECT_EQ(h.lines(), QStringList({dir.filePath("y.zel") + "|12"}));
    EXPECT_TRUE(QFile::exists(dir.filePath("y.zel")));
    EXPECT_FALSE(QFile::exists(x));

    // add() takes a count, so the line without one is brought in through a file.
    QFile raw(dir.filePath("history.cfg"));
    raw.open(QIODevice::WriteOnly);
    raw.write(bare.toUtf8());
    raw.close();
    ASSERT_TRUE(h.load(dir.filePath("history.cfg")));
    EXPECT_FALSE(h.rename(0, dir.filePath("z.zel"))) << "a line without a count cannot be renamed";
    EXPECT_TRUE(QFile::exists(bare));
}
