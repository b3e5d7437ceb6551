#include "ListTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DropCase {
    const char *what;
    QStringList dropped;
    TIMLDropToDo extraAnswer;
    TIMLDropToDo filesAnswer;
    QStringList accepted; // empty: OnDropFiles is not raised
    const char *order;
};

const DropCase DropCases[] = {
    {"a folder dropped with files: only the folder counts, its pictures go to the drop point", {"sub", "a.jpg"},
     tdpAdd, tdpAdd, {"sub"}, "x0 s x1 x2"},
    {"picture files are taken by extension, in dropped order", {"c.txt", "B.PNG", "a.jpg"}, tdpAdd, tdpAdd,
     {"B.PNG", "a.jpg"}, "x0 B a x1 x2"},
    {"a folder after a file is not a picture", {"a.jpg", "sub"}, tdpAdd, tdpAdd, {"a.jpg"}, "x0 a x1 x2"},
    {"a folder without pictures adds nothing", {"empty"}, tdpAdd, tdpAdd, {"empty"}, "x0 x1 x2"},
    {"replacing with files", {"a.jpg", "B.PNG"}, tdpAdd, tdpReplace, {"a.jpg", "B.PNG"}, "a B"},
    {"replacing with a folder binds the list to it", {"sub"}, tdpAdd, tdpReplace, {"sub"}, "s"},
    {"the first handler can refuse the drop", {"a.jpg"}, tdpIgnore, tdpAdd, {}, "x0 x1 x2"},
    {"the second handler can refuse the drop", {"a.jpg"}, tdpAdd, tdpIgnore, {"a.jpg"}, "x0 x1 x2"},
    {"nothing acceptable raises no second event", {"c.txt", "noext"}, tdpAdd, tdpAdd, {}, "x0 x1 x2"},
};

QStringList InRoot(const QString &root, const QStringList &names)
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
    MakePictureTree(dir.path());
    for (const DropCase &c : DropCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        view.insertionPosition = 1;
        TCustomImgLS list;
        list.SetView(&view);
        FillList(list, 3);
        QStringList extraPaths;
        QStringList filesPaths;
        bool filesRaised = false;
        list.OnDropExtra = [&](const QStringList &paths, TIMLDropToDo &toDo) {
            EXPECT_EQ(toDo, tdpAdd);
            extraPaths = paths;
            toDo = c.extraAnswer;
        };
        list.OnDropFiles = [&](const QStringList &paths, TIMLDropToDo &toDo) {
            filesRaised = true;
            filesPaths = paths;
            toDo = c.filesAnswer;
        };
        list.DropFiles(InRoot(dir.path(), c.dropped), QPoint(10, 10));
        EXPECT_EQ(extraPaths, InRoot(dir.path(), c.dropped));
        EXPECT_EQ(filesRaised, !c.accepted.isEmpty());
        EXPECT_EQ(filesPaths, InRoot(dir.path(), c.accepted));
        EXPECT_EQ(Order(list), c.order);
    }
}

TEST(ListDrop, DropWithoutHandlersAddsAtTheEndWithoutAView)
{
    QTemporaryDir dir;
    MakePictureTree(dir.path());
    TCustomImgLS list;
    FillList(list, 2);
    list.DropFiles(InRoot(dir.path(), {"a.jpg"}), QPoint());
    EXPECT_EQ(Order(list), "x0 x1 a");
    list.Undo();
    EXPECT_EQ(Order(list), "x0 x1");
}
