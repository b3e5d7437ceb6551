/*
 * Tests TCustomImgLS as a container: filling it, saving and loading its paths, and editing several
 * items at once. For such an edit CompareSelInfo gathers what the selected items share into
 * CompareInfo, the caller changes that record, and CopyToSelInfo writes it back to the selection.
 * Items are reached by index through IdToPInfo, and tests change them directly through the
 * returned pointer. A recording view and signal spies show what others are told when the list is
 * replaced.
 */
#include "ListTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads raw bytes, so that the byte order mark and line ends can be compared.
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three selected pictures with the same user data apart from the URL.
void SelectThreeDifferingInUrl(TCustomImgLS &list)
{
    // The fourth item stays unselected as a control: a bulk edit must not reach it.
    list.AssignFileLS({"/a.jpg", "/b.jpg", "/c.jpg", "/d.jpg"});
    for (int i = 0; i < 3; ++i) {
        PThumbInfo item = list.IdToPInfo(i);
        item->Selected = true;
        item->user.memoLS = QStringList{"same", "memo"};
        item->user.Title = "T";
        item->user.Topic = "B";
        item->user.Target = "_self";
        item->user.URL = QString("http://%1").arg(i);
    }
}

} // namespace

TEST(CustomImgLS, EmptyListEdgeCases)
{
    QTemporaryDir dir;
    TCustomImgLS list;
    EXPECT_TRUE(list.GetAttrLS().isEmpty());
    list.SaveToFile(dir.filePath("list.txt"));
    // An empty list still writes the UTF-8 byte order mark.
    EXPECT_EQ(FileBytes(dir.filePath("list.txt")), QByteArray("\xEF\xBB\xBF"));
    // With nothing selected the comparison reports false, yet each field counts as common and the
    // shared values are empty.
    EXPECT_FALSE(list.CompareSelInfo());
    const TCompareInfo &c = list.CompareInfo();
    EXPECT_TRUE(c.chMemo && c.chTitle && c.chTopic && c.chURL && c.chTarget);
    EXPECT_TRUE(c.Rep.Title.isEmpty() && c.Rep.memoLS.isEmpty());
    // An index outside the list gives a null pointer or an empty name, not an error.
    EXPECT_EQ(list.IdToPInfo(0), nullptr);
    EXPECT_EQ(list.IdToPInfo(-1), nullptr);
    EXPECT_EQ(list.GetFileName(3), QString());
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.GetCursorInfo(), nullptr);
}

TEST(CustomImgLS, NewItemsGetSerialsDefaultsAndFileStamps)
{
    QTemporaryDir dir;
    TCustomImgLS list;
    // Set before the list is filled, because new items take their button id from it.
    list.SideButtonStdIndex = 3;
    list.AssignFileLS({dir.filePath("x.jpg"), dir.filePath("y.jpg")});
    ASSERT_EQ(list.Count(), 2);
    const PThumbInfo y = list.IdToPInfo(1);
    // Serials start at 1, so the second item has 2.
    EXPECT_EQ(y->pid, 2);
    EXPECT_EQ(y->btnId, 3);
    EXPECT_EQ(y->CropRSV1, "crop");
    EXPECT_EQ(y->user.Title, "y");
    // The temporary folder is empty; the items are listed all the same and marked as not found.
    EXPECT_TRUE(y->NotFound);
    EXPECT_EQ(list.CountNotFound(), 2);
    EXPECT_EQ(list.PInfoToId(y), 1);

    list.AssignFileLS({dir.filePath("z.jpg")});
    EXPECT_EQ(list.IdToPInfo(0)->pid, 1) << "serials restart after a clear";
}

TEST(CustomImgLS, FileListSavesAndLoads)
{
    QTemporaryDir dir;
    TCustomImgLS list;
    list.AssignFileLS({"/p/1.jpg", "/p/二.jpg"});
    const QString path = dir.filePath("files.txt");
    list.SaveToFile(path);
    // One path per line with CRLF after each, the last included. The character 二 takes the three
    // UTF-8 bytes E4 BA 8C.
    EXPECT_EQ(FileBytes(path), QByteArray("\xEF\xBB\xBF/p/1.jpg\r\n/p/\xE4\xBA\x8C.jpg\r\n"));

    TCustomImgLS other;
    EXPECT_FALSE(other.LoadFromFile(dir.filePath("missing.txt")));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_TRUE(other.LoadFromFile(path));
    EXPECT_EQ(other.Items(), (QStringList{"/p/1.jpg", "/p/二.jpg"}));
}

TEST(CustomImgLS, ReplacingTheListNotifiesTheViewAndSelection)
{
    RecordingView view;
    TCustomImgLS list;
    // The view and both spies are attached before loading, or the calls and signals of the load
    // would be missed.
    list.SetView(&view);
    QSignalSpy selected(&list, &TCustomImgLS::OnSelectThumb);
    QSignalSpy shown(&list, &TCustomImgLS::OnAssignedItemsShown);
    list.LoadAttrLS({"/a.jpg\x19"});
    EXPECT_EQ(view.calls, (QStringList{"stop", "refresh sync", "start"}));
    ASSERT_EQ(selected.count(), 1);
    // Index -1 with an empty name tells receivers that no item is selected any more.
    EXPECT_EQ(LastSelectThumb(selected), std::make_pair(-1, QString()));
    EXPECT_EQ(shown.count(), 1);
}

TEST(CustomImgLS, CompareThreeItemsDifferingOnlyInUrl)
{
    TCustomImgLS list;
    SelectThreeDifferingInUrl(list);
    EXPECT_TRUE(list.CompareSelInfo());
    // A reference, not a copy: the changes made below must reach the list before CopyToSelInfo
    // runs.
    TCompareInfo &c = list.CompareInfo();
    EXPECT_EQ(list.CountComparedInfo(), 3);
    // Five fields are compared: memo, title, topic, URL and target. With the URL differing, 4
    // match, and its shared value stays empty.
    EXPECT_EQ(c.MatchCount, 4);
    EXPECT_FALSE(c.chURL);
    EXPECT_TRUE(c.chMemo && c.chTitle && c.chTopic && c.chTarget);
    EXPECT_TRUE(c.Rep.URL.isEmpty());
    EXPECT_EQ(c.Rep.Title, "T");

    // A true alt flag keeps each item's own value; a false one has the value in Rep written. So
    // the URL is replaced everywhere in the selection, while the changed Rep.Title has no effect.
    c.altMemo = c.altTitle = c.altTopic = c.altTarget = true;
    c.altURL = false;
    c.Rep.URL = "http://new";
    c.Rep.Title = "ignored because kept";
    list.CopyToSelInfo();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.IdToPInfo(i)->user.URL, "http://new");
        EXPECT_EQ(list.IdToPInfo(i)->user.Title, "T");
        EXPECT_EQ(list.IdToPInfo(i)->user.memoLS, (QStringList{"same", "memo"}));
    }
    EXPECT_TRUE(list.IdToPInfo(3)->user.URL.isEmpty()) << "an unselected item is not written";
    list.ClearComparedInfo();
    EXPECT_EQ(list.CountComparedInfo(), 0);
}

TEST(CustomImgLS, CompareStopsWhenNothingIsCommon)
{
    TCustomImgLS list;
    list.AssignFileLS({"/a.jpg", "/b.jpg"});
    for (int i = 0; i < 2; ++i) {
        PThumbInfo item = list.IdToPInfo(i);
        item->Selected = true;
        const QString v = QString::number(i);
        // Each text is "0" in one item and "1" in the other, so no field can match.
        item->user = TUserInfo{{v}, v, v, v, v, {}};
    }
    EXPECT_FALSE(list.CompareSelInfo());
    EXPECT_EQ(list.CompareInfo().MatchCount, 0);
    EXPECT_TRUE(list.CompareInfo().Rep.memoLS.isEmpty());
}

TEST(CustomImgLS, ComparedThumbOfOneItemHasNoCountAndOfSeveralHasOne)
{
    TCustomImgLS list;
    SelectThreeDifferingInUrl(list);
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(Qt::black);
    // Just the middle item has a thumbnail, so the result must come from it although the first
    // selected item has none.
    list.IdToPInfo(1)->bmp = thumb;

    list.CompareSelInfo();
    const QImage withCount = list.GetComparedThumb(true);
    ASSERT_FALSE(withCount.isNull());
    EXPECT_NE(withCount, thumb) << "the count of three is drawn";
    EXPECT_EQ(list.GetComparedThumb(false), thumb);
    EXPECT_EQ(list.IdToPInfo(1)->bmp, thumb) << "the item's own thumbnail is untouched";

    // Leaves item 1 alone in the selection. The comparison has to run again to take this in; a
    // single item agrees with itself in all five fields, and no count is drawn.
    for (int i : {0, 2})
        list.IdToPInfo(i)->Selected = false;
    EXPECT_TRUE(list.CompareSelInfo());
    EXPECT_EQ(list.CompareInfo().MatchCount, 5);
    EXPECT_EQ(list.CompareInfo().Rep.URL, "http://1");
    EXPECT_EQ(list.GetComparedThumb(true), thumb);
}

TEST(CustomImgLS, UserCropCountAndReset)
{
    TCustomImgLS list;
    list.AssignFileLS({"/a.jpg", "/b.jpg", "/c.jpg"});
    list.IdToPInfo(0)->CropR = {0, 0, 10, 10};
    // Left and right are both 10, so this rectangle is empty and does not count as a crop. The
    // reset clears it all the same.
    list.IdToPInfo(1)->CropR = {10, 0, 10, 10};
    EXPECT_EQ(list.CountUserCrop(), 1);
    list.ResetUserCrop();
    EXPECT_EQ(list.CountUserCrop(), 0);
    EXPECT_EQ(list.IdToPInfo(1)->CropR, TRect());
}
