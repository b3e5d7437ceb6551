#include "ListTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three selected pictures with the same user data apart from the url.
void selectThreeDifferingInUrl(PictureList &list)
{
    list.setFilePaths({"/a.jpg", "/b.jpg", "/c.jpg", "/d.jpg"});
    for (int i = 0; i < 3; ++i) {
        PictureItem *item = list.itemAt(i);
        item->selected = true;
        item->text.description = QStringList{"same", "memo"};
        item->text.title = "T";
        item->text.topic = "B";
        item->text.target = "_self";
        item->text.url = QString("http://%1").arg(i);
    }
}

} // namespace

TEST(PictureList, EmptyListEdgeCases)
{
    QTemporaryDir dir;
    PictureList list;
    EXPECT_TRUE(list.pictureLines().isEmpty());
    list.saveToFile(dir.filePath("list.txt"));
    EXPECT_EQ(fileBytes(dir.filePath("list.txt")), QByteArray("\xEF\xBB\xBF"));
    EXPECT_FALSE(list.compareSelected());
    const SharedPictureText &c = list.sharedText();
    EXPECT_TRUE(c.sameDescription && c.sameTitle && c.sameTopic && c.sameUrl && c.sameTarget);
    EXPECT_TRUE(c.values.title.isEmpty() && c.values.description.isEmpty());
    EXPECT_EQ(list.itemAt(0), nullptr);
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_EQ(list.fileNameAt(3), QString());
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.cursorItem(), nullptr);
}

TEST(PictureList, NewItemsGetSerialsDefaultsAndFileStamps)
{
    QTemporaryDir dir;
    PictureList list;
    list.setFilePaths({dir.filePath("x.jpg"), dir.filePath("y.jpg")});
    ASSERT_EQ(list.count(), 2);
    PictureItem *const y = list.itemAt(1);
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
    list.setView(&view);
    QSignalSpy selected(&list, &PictureList::itemSelected);
    QSignalSpy shown(&list, &PictureList::itemsShown);
    list.setPictureLines({"/a.jpg\x19"});
    EXPECT_EQ(view.calls, (QStringList{"stop", "refresh sync", "start"}));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(lastSelectThumb(selected), std::make_pair(-1, QString()));
    EXPECT_EQ(shown.count(), 1);
}

TEST(PictureList, CompareThreeItemsDifferingOnlyInUrl)
{
    PictureList list;
    selectThreeDifferingInUrl(list);
    EXPECT_TRUE(list.compareSelected());
    SharedPictureText &c = list.sharedText();
    EXPECT_EQ(list.comparedCount(), 3);
    EXPECT_EQ(c.matchCount, 4);
    EXPECT_FALSE(c.sameUrl);
    EXPECT_TRUE(c.sameDescription && c.sameTitle && c.sameTopic && c.sameTarget);
    EXPECT_TRUE(c.values.url.isEmpty());
    EXPECT_EQ(c.values.title, "T");

    c.keepDescription = c.keepTitle = c.keepTopic = c.keepTarget = true;
    c.keepUrl = false;
    c.values.url = "http://new";
    c.values.title = "ignored because kept";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PictureText edited = list.textWithSharedEdits(list.itemAt(i)->text);
        EXPECT_EQ(edited.url, "http://new");
        EXPECT_EQ(edited.title, "T");
        EXPECT_EQ(edited.description, (QStringList{"same", "memo"}));
        EXPECT_NE(list.itemAt(i)->text.url, "http://new") << "the items themselves are not written";
    }
    list.clearCompared();
    EXPECT_EQ(list.comparedCount(), 0);
}

TEST(PictureList, CompareStopsWhenNothingIsCommon)
{
    PictureList list;
    list.setFilePaths({"/a.jpg", "/b.jpg"});
    for (int i = 0; i < 2; ++i) {
        PictureItem *item = list.itemAt(i);
        item->selected = true;
        const QString v = QString::number(i);
        item->text = PictureText{{v}, v, v, v, v, {}};
    }
    EXPECT_FALSE(list.compareSelected());
    EXPECT_EQ(list.sharedText().matchCount, 0);
    EXPECT_TRUE(list.sharedText().values.description.isEmpty());
}

TEST(PictureList, ComparedThumbIsTheLastComparedItemWithOne)
{
    PictureList list;
    selectThreeDifferingInUrl(list);
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(Qt::black);
    list.itemAt(1)->bmp = thumb;

    list.compareSelected();
    EXPECT_EQ(list.comparedThumbnail(), thumb);

    for (int i : {0, 2})
        list.itemAt(i)->selected = false;
    EXPECT_TRUE(list.compareSelected());
    EXPECT_EQ(list.sharedText().matchCount, 5);
    EXPECT_EQ(list.sharedText().values.url, "http://1");
    EXPECT_EQ(list.comparedThumbnail(), thumb);
}

TEST(PictureList, UserCropCountAndReset)
{
    PictureList list;
    list.setFilePaths({"/a.jpg", "/b.jpg", "/c.jpg"});
    list.itemAt(0)->cropRect = {0, 0, 10, 10};
    list.itemAt(1)->cropRect = {10, 0, 10, 10};
    EXPECT_EQ(list.countUserCrop(), 1);
    list.resetUserCrop();
    EXPECT_EQ(list.countUserCrop(), 0);
    EXPECT_EQ(list.itemAt(1)->cropRect, Rect());
}
