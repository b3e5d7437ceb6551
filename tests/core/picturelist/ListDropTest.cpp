/*
 * Checks what a picture list does with paths dropped on it, using a real temporary folder tree.
 * The dropped paths go first to dropFilter, which sees all of them, and what the list accepts then
 * goes to dropHandler; either callback can change the action. A table gives the answers of both
 * callbacks, the paths expected at the second one and the final order. A last test drops a file
 * with no callbacks set.
 */
#include "ListTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DropCase {
    const char *what;
    QStringList dropped;
    DropAction extraAnswer;
    DropAction filesAnswer;
    QStringList accepted; // empty: dropHandler is not raised
    const char *order;
};

// Each case drops at position 1 of x0 x1 x2, so added items stand between x0 and x1. Dropping sub
// adds s but not d from sub/deep: subfolders are not searched.
const DropCase dropCases[] = {
    {"a folder dropped with files: only the folder counts, its pictures go to the drop point",
     {"sub", "a.jpg"},
     DropAction::Add,
     DropAction::Add,
     {"sub"},
     "x0 s x1 x2"},
    {"picture files are taken by extension, in dropped order",
     {"c.txt", "B.PNG", "a.jpg"},
     DropAction::Add,
     DropAction::Add,
     {"B.PNG", "a.jpg"},
     "x0 B a x1 x2"},
    {"a folder after a file is not a picture",
     {"a.jpg", "sub"},
     DropAction::Add,
     DropAction::Add,
     {"a.jpg"},
     "x0 a x1 x2"},
    {"a folder without pictures adds nothing", {"empty"}, DropAction::Add, DropAction::Add, {"empty"}, "x0 x1 x2"},
    {"replacing with files", {"a.jpg", "B.PNG"}, DropAction::Add, DropAction::Replace, {"a.jpg", "B.PNG"}, "a B"},
    {"replacing with a folder binds the list to it", {"sub"}, DropAction::Add, DropAction::Replace, {"sub"}, "s"},
    {"the first handler can refuse the drop", {"a.jpg"}, DropAction::Ignore, DropAction::Add, {}, "x0 x1 x2"},
    {"the second handler can refuse the drop", {"a.jpg"}, DropAction::Add, DropAction::Ignore, {"a.jpg"}, "x0 x1 x2"},
    {"nothing acceptable raises no second event", {"c.txt", "noext"}, DropAction::Add, DropAction::Add, {}, "x0 x1 x2"},
};

QStringList inRoot(const QString &root, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << QDir(root).filePath(name);
    return paths;
}

} // namespace

TEST(ListDrop, DroppedPathsAreFilteredAskedAboutAndPlaced)
{
    QTemporaryDir dir;
    makePictureTree(dir.path());
    for (const DropCase &c : dropCases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        fillList(list, 3);
        QStringList extraPaths;
        QStringList filesPaths;
        bool filesRaised = false;
        list.dropFilter = [&](const QStringList &paths, DropAction &toDo) {
            EXPECT_EQ(toDo, DropAction::Add);
            extraPaths = paths;
            toDo = c.extraAnswer;
        };
        list.dropHandler = [&](const QStringList &paths, DropAction &toDo) {
            filesRaised = true;
            filesPaths = paths;
            toDo = c.filesAnswer;
        };
        list.dropFiles(inRoot(dir.path(), c.dropped), 1);
        EXPECT_EQ(extraPaths, inRoot(dir.path(), c.dropped));
        // A handler raised with an empty list would leave filesPaths empty too, so only this flag
        // shows that it was not raised.
        EXPECT_EQ(filesRaised, !c.accepted.isEmpty());
        EXPECT_EQ(filesPaths, inRoot(dir.path(), c.accepted));
        EXPECT_EQ(order(list), c.order);
    }
}

TEST(ListDrop, DropWithoutHandlersAddsAtTheEndOutsideTheGrid)
{
    QTemporaryDir dir;
    makePictureTree(dir.path());
    PictureList list;
    fillList(list, 2);
    // Here -1 appends, unlike in mergeFiles, where -1 without a cursor inserts at the start.
    list.dropFiles(inRoot(dir.path(), {"a.jpg"}), -1);
    EXPECT_EQ(order(list), "x0 x1 a");
}
