/*
 * Exercises the picture list as a whole: filling it from paths or lines, saving and loading it as
 * text, and clearing user crops. It also pins what an empty list answers. Where a list is
 * replaced, a recording view and a signal spy are attached first, so that the order of the notices
 * can be compared.
 */
#include "ListTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unreadable file gives no bytes, which cannot pass for a saved list, since even an empty one
// has a byte order mark.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PictureList, EmptyListEdgeCases)
{
    QTemporaryDir dir;
    PictureList list;
    EXPECT_TRUE(list.pictureLines().isEmpty());
    list.saveToFile(dir.filePath("list.txt"));
    EXPECT_EQ(fileBytes(dir.filePath("list.txt")), QByteArray("\xEF\xBB\xBF"));
    SharedPictureText &c = list.sharedText();
    // With no items the comparison answers false although every same flag is true, so neither can
    // be derived from the other.
    EXPECT_FALSE(c.compare(list.selection().items()));
    EXPECT_TRUE(c.sameDescription && c.sameTitle && c.sameTopic && c.sameUrl && c.sameTarget);
    EXPECT_TRUE(c.values.title.isEmpty() && c.values.description.isEmpty());
    EXPECT_EQ(list.itemAt(0), nullptr);
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_EQ(list.fileNameAt(3), QString());
    EXPECT_EQ(list.selection().currentIndex(), -1);
    EXPECT_EQ(list.selection().cursorItem(), nullptr);
}

TEST(PictureList, NewItemsGetSerialsDefaultsAndFileStamps)
{
    QTemporaryDir dir;
    PictureList list;
    list.setFilePaths({dir.filePath("x.jpg"), dir.filePath("y.jpg")});
    ASSERT_EQ(list.count(), 2);
    PictureItem *const y = list.itemAt(1);
    // Serials count from 1, so the item at index 1 has serial 2.
    EXPECT_EQ(y->serial, 2);
    EXPECT_EQ(y->buttonId, 0);
    EXPECT_EQ(y->cropTag, "crop");
    EXPECT_EQ(y->text.title, "y");
    EXPECT_TRUE(y->notFound);
    EXPECT_EQ(list.countNotFound(), 2);
    EXPECT_EQ(list.indexOf(y), 1);

    list.setFilePaths({dir.filePath("z.jpg")});
    EXPECT_EQ(list.itemAt(0)->serial, 1) << "serials restart after a clear";
}

TEST(PictureList, FileListSavesAndLoads)
{
    QTemporaryDir dir;
    PictureList list;
    list.setFilePaths({"/p/1.jpg", "/p/二.jpg"});
    const QString path = dir.filePath("files.txt");
    list.saveToFile(path);
    // The non-ASCII character becomes the three bytes E4 BA 8C, and the last path ends with CR LF
    // too.
    EXPECT_EQ(fileBytes(path), QByteArray("\xEF\xBB\xBF/p/1.jpg\r\n/p/\xE4\xBA\x8C.jpg\r\n"));

    PictureList other;
    EXPECT_FALSE(other.loadFromFile(dir.filePath("missing.txt")));
    EXPECT_EQ(other.count(), 0);
    EXPECT_TRUE(other.loadFromFile(path));
    EXPECT_EQ(other.filePaths(), (QStringList{"/p/1.jpg", "/p/二.jpg"}));
}

TEST(PictureList, ReplacingTheListNotifiesTheViewAndSelection)
{
    RecordingView view;
    PictureList list;
    view.follow(list);
    QSignalSpy selected(&list.selection(), &PictureSelection::itemSelected);
    list.setPictureLines({"/a.jpg\x19"});
    EXPECT_EQ(view.calls, (QStringList{"stop", "added"}));
    ASSERT_EQ(selected.count(), 1);
    // Index -1 with an empty name reports that no item is selected.
    EXPECT_EQ(lastSelectThumb(selected), std::make_pair(-1, QString()));
}

TEST(PictureList, UserCropCountAndReset)
{
    PictureList list;
    list.setFilePaths({"/a.jpg", "/b.jpg", "/c.jpg"});
    list.itemAt(0)->cropRect = {0, 0, 10, 10};
    list.itemAt(1)->cropRect = {10, 0, 10, 10};
    // The second crop has equal first and third numbers, 10 and 10, and is not counted; the reset
    // must clear it all the same.
    EXPECT_EQ(list.countUserCrop(), 1);
    list.resetUserCrop();
    EXPECT_EQ(list.countUserCrop(), 0);
    EXPECT_EQ(list.itemAt(1)->cropRect, Rect());
}
