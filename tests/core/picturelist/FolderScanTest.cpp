/*
 * Tests the folder scan and the ways PictureList uses it. Each test builds a small tree in a
 * temporary folder and compares the found paths in order, since subfolders must come before the
 * folder's own files. The scan is first called directly with varying depths and extensions. It is
 * then reached through setFolder, reloadList, reloadFolder and mergeFiles, where the view calls,
 * the selection and the number of edits matter as well.
 */
#include "picturelist/FolderScan.h"

#include "ListTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Lower case with the leading dot; names such as B.PNG must match regardless of case.
const QStringList pictures{".jpg", ".png", ".bmp", ".gif"};

// The scan's paths relative to the root: the subfolders' files first, then the root's own, each
// in natural order of their names.
QStringList relative(const QString &root, const QStringList &paths)
{
    // Relative paths keep the expectations free of the temporary folder's name.
    QStringList relative;
    for (const QString &p : paths)
        relative << QDir(root).relativeFilePath(p);
    return relative;
}

// The expected result is fromSubfolders followed by ownFiles, so a wrong order fails as well as a
// wrong set.
struct ScanCase {
    const char *what;
    QStringList extensions;
    int depth;
    QStringList fromSubfolders;
    QStringList ownFiles;
};

// Depth counts folder levels with the root as the first, so 0 visits none. In the last case ".jp"
// must not match the start of ".jpg".
const ScanCase scanCases[] = {
    {"depth 0 finds nothing", pictures, 0, {}, {}},
    {"depth 1 stays in the folder, hidden files included", pictures, 1, {}, {".hidden.jpg", "a.jpg", "B.PNG"}},
    {"depth 2: a subfolder's pictures come first; hidden folders are skipped",
     pictures,
     2,
     {"sub/s.jpg"},
     {".hidden.jpg", "a.jpg", "B.PNG"}},
    {"depth 3 goes one level deeper, deepest first",
     pictures,
     3,
     {"sub/deep/d.gif", "sub/s.jpg"},
     {".hidden.jpg", "a.jpg", "B.PNG"}},
    {"* takes every regular file", {"*"}, 1, {}, {".hidden.jpg", "a.jpg", "B.PNG", "c.txt", "noext"}},
    {"extensions must match whole", {".jp", ".txt"}, 1, {}, {"c.txt"}},
};

} // namespace

TEST(FolderScan, DepthOrderAndExtensions)
{
    QTemporaryDir dir;
    makePictureTree(dir.path());
    // A FIFO with a picture's name: opening it to read its stamp would block for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
    for (const ScanCase &c : scanCases) {
        SCOPED_TRACE(c.what);
        const QStringList found = relative(dir.path(), scanFolder(dir.path(), c.extensions, c.depth));
        EXPECT_EQ(found, c.fromSubfolders + c.ownFiles);
    }
}

TEST(FolderScan, FilesComeInNaturalOrderWhateverTheDirectoryOrder)
{
    QTemporaryDir dir;
    // Made out of order, so that the directory's own order is not the natural one.
    for (const char *name : {"photo10.jpg", "Photo3.jpg", "photo02.jpg", "photo1.jpg", "photo2b.jpg", "IMG_9.jpg"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    // Digits compare as numbers and case is ignored: 1, 02, 2b, 3, 10. Plain text order would put
    // photo10 before photo2b and Photo3 before every lower-case name.
    EXPECT_EQ(relative(dir.path(), scanFolder(dir.path(), pictures, 1)),
              QStringList({"IMG_9.jpg", "photo1.jpg", "photo02.jpg", "photo2b.jpg", "Photo3.jpg", "photo10.jpg"}));
}

TEST(FolderScan, AcceptedExtensions)
{
    EXPECT_TRUE(hasAcceptedExtension(pictures, "/x/photo.JPG"));
    EXPECT_TRUE(hasAcceptedExtension(pictures, "/x.y/a.b.gif"));
    EXPECT_FALSE(hasAcceptedExtension(pictures, "/x.jpg/photo")) << "a dot in the folder is no extension";
    // The extension is compared as a whole, so ".jpg" in the list does not cover ".jpeg".
    EXPECT_FALSE(hasAcceptedExtension(pictures, "photo.jpeg"));
    EXPECT_TRUE(hasAcceptedExtension({"*"}, "anything"));
    EXPECT_FALSE(hasAcceptedExtension({}, "photo.jpg"));
}

TEST(FolderScan, BindingAFolderReplacesTheList)
{
    QTemporaryDir dir;
    makePictureTree(dir.path());
    RecordingView view;
    PictureList list;
    view.follow(list);
    list.setFolder(dir.filePath("sub"));
    // The folder is kept with a closing slash, whether or not the caller gave one.
    EXPECT_EQ(list.folder(), dir.filePath("sub") + "/");
    // deep/d.gif is absent because the search depth has not been raised yet.
    EXPECT_EQ(list.filePaths(), (QStringList{dir.filePath("sub/s.jpg")}));
    EXPECT_EQ(list.itemAt(0)->text.title, "s");
    EXPECT_FALSE(list.itemAt(0)->notFound);

    list.searchDepth = 2;
    // A new depth is applied by reloading; the deeper file then comes first.
    list.reloadList();
    EXPECT_EQ(order(list), "d s");

    QSignalSpy selects(&list.selection(), &PictureSelection::itemSelected);
    // Forgets the calls of the earlier loads, so that the comparison below sees those of setFolder
    // alone.
    view.calls.clear();
    list.setFolder(dir.filePath("missing"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(view.calls, (QStringList{"stop", "refresh"}));
    EXPECT_EQ(selects.size(), 1) << "holders of the freed items are told";

    list.setFilePaths({dir.filePath("sub/deep/d.gif")});
    // The bound folder does not exist, so the folder is taken from the path set just before.
    list.reloadFolder();
    EXPECT_EQ(list.folder(), dir.filePath("sub/deep") + "/") << "the first picture's folder replaces a missing one";
    EXPECT_EQ(order(list), "d");
    // At depth 2 these are sub/s.jpg and the root's three pictures; sub/deep lies one level too
    // far down.
    EXPECT_EQ(list.folderFiles(dir.path(), 2).size(), 4);
}

TEST(FolderScan, MergeFilesFromAFolder)
{
    QTemporaryDir dir;
    makePictureTree(dir.path());
    PictureList list;
    fillList(list, 2);
    // With a folder given, the path list is ignored. The new picture goes between the two old ones
    // and becomes the whole selection.
    EXPECT_EQ(list.mergeFiles({"/ignored.jpg"}, dir.filePath("sub"), 1), 1);
    EXPECT_EQ(order(list), "x0 s x1");
    EXPECT_EQ(selectedOrder(list), "s");

    int edits = 0;
    // The list hands its change over as a function; the runner has to call it for the change to
    // happen. Counting the calls shows whether an edit was asked for at all.
    list.editRunner = [&](ListEdit, const std::function<void()> &edit) {
        ++edits;
        edit();
    };
    EXPECT_EQ(list.mergeFiles({"/ignored.jpg"}, dir.filePath("empty"), 1), 0)
        << "a folder without pictures adds nothing, not even the paths";
    EXPECT_EQ(order(list), "x0 s x1");
    EXPECT_EQ(edits, 0) << "and asks for no edit";
}
