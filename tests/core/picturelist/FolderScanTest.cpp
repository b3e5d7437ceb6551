#include "picturelist/FolderScan.h"

#include "ListTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QStringList Pictures{".jpg", ".png", ".bmp", ".gif"};

// The scan's paths relative to the root. The subfolders' part is exact (one visible subfolder
// per level); the root's own files follow in listing order, so they are compared sorted.
QStringList Relative(const QString &root, const QStringList &paths)
{
    QStringList relative;
    for (const QString &p : paths)
        relative << QDir(root).relativeFilePath(p);
    return relative;
}

struct ScanCase {
    const char *what;
    QStringList extensions;
    int depth;
    QStringList fromSubfolders;
    QStringList ownFiles;
};

const ScanCase ScanCases[] = {
    {"depth 0 finds nothing", Pictures, 0, {}, {}},
    {"depth 1 stays in the folder, hidden files included", Pictures, 1, {}, {".hidden.jpg", "B.PNG", "a.jpg"}},
    {"depth 2: a subfolder's pictures come first; hidden folders are skipped", Pictures, 2, {"sub/s.jpg"},
     {".hidden.jpg", "B.PNG", "a.jpg"}},
    {"depth 3 goes one level deeper, deepest first", Pictures, 3, {"sub/deep/d.gif", "sub/s.jpg"},
     {".hidden.jpg", "B.PNG", "a.jpg"}},
    {"* takes every regular file", {"*"}, 1, {}, {".hidden.jpg", "B.PNG", "a.jpg", "c.txt", "noext"}},
    {"extensions must match whole", {".jp", ".txt"}, 1, {}, {"c.txt"}},
};

} // namespace

TEST(FolderScan, DepthOrderAndExtensions)
{
    QTemporaryDir dir;
    MakePictureTree(dir.path());
    // A FIFO with a picture's name: opening it to read its stamp would block for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
    for (const ScanCase &c : ScanCases) {
        SCOPED_TRACE(c.what);
        QStringList found = Relative(dir.path(), ScanFolder(dir.path(), c.extensions, c.depth));
        const QStringList head = found.mid(0, c.fromSubfolders.size());
        QStringList tail = found.mid(c.fromSubfolders.size());
        tail.sort();
        EXPECT_EQ(head, c.fromSubfolders);
        EXPECT_EQ(tail, c.ownFiles);
    }
}

TEST(FolderScan, AcceptedExtensions)
{
    EXPECT_TRUE(HasAcceptedExtension(Pictures, "/x/photo.JPG"));
    EXPECT_TRUE(HasAcceptedExtension(Pictures, "/x.y/a.b.gif"));
    EXPECT_FALSE(HasAcceptedExtension(Pictures, "/x.jpg/photo")) << "a dot in the folder is no extension";
    EXPECT_FALSE(HasAcceptedExtension(Pictures, "photo.jpeg"));
    EXPECT_TRUE(HasAcceptedExtension({"*"}, "anything"));
    EXPECT_FALSE(HasAcceptedExtension({}, "photo.jpg"));
}

TEST(FolderScan, BindingAFolderReplacesTheList)
{
    QTemporaryDir dir;
    MakePictureTree(dir.path());
    RecordingView view;
    TCustomImgLS list;
    list.SetView(&view);
    list.SetFolder(dir.filePath("sub"));
    EXPECT_EQ(list.Folder(), dir.filePath("sub") + "/");
    EXPECT_EQ(list.Items(), (QStringList{dir.filePath("sub/s.jpg")}));
    EXPECT_EQ(list.IdToPInfo(0)->user.Title, "s");
    EXPECT_FALSE(list.IdToPInfo(0)->NotFound);

    list.FileSearchDepth = 2;
    list.ReloadList();
    EXPECT_EQ(Order(list), "d s");

    QSignalSpy selects(&list, &TCustomImgLS::OnSelectThumb);
    view.calls.clear();
    list.SetFolder(dir.filePath("missing"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(view.calls, (QStringList{"stop", "refresh background"}));
    EXPECT_EQ(selects.size(), 1) << "holders of the freed items are told";

    list.AssignFileLS({dir.filePath("sub/deep/d.gif")});
    list.mReloadFolder();
    EXPECT_EQ(list.Folder(), dir.filePath("sub/deep") + "/") << "the first picture's folder replaces a missing one";
    EXPECT_EQ(Order(list), "d");
    EXPECT_EQ(list.GetFileLS(dir.path(), 2).size(), 4);
}

TEST(FolderScan, MergeFilesFromAFolder)
{
    QTemporaryDir dir;
    MakePictureTree(dir.path());
    TCustomImgLS list;
    FillList(list, 2);
    EXPECT_EQ(list.MergeFiles({"/ignored.jpg"}, dir.filePath("sub"), 1), 1);
    EXPECT_EQ(Order(list), "x0 s x1");
    EXPECT_EQ(SelectedOrder(list), "s");

    EXPECT_EQ(list.MergeFiles({"/ignored.jpg"}, dir.filePath("empty"), 1), 0)
        << "a folder without pictures adds nothing, not even the paths";
    EXPECT_EQ(Order(list), "x0 s x1");
    EXPECT_EQ(list.UndoState(), cundoMerge) << "and records nothing";
}
