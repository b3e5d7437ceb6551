/*
 * Runs a ThumbnailLoader over a PictureList of picture files in a temporary folder and checks
 * loading order, dropped requests, failures, reloads and closing. The fixture allows one decode at
 * a time, which makes the order of thumbnailApplied signals predictable. A test fills the list,
 * requests items directly or through the signals joined by followList, then lets waitUntilIdle run
 * the event loop until the loader has drained. A spy records only what is emitted after its
 * creation, so it has to exist before that wait.
 */
#include "thumbnails/ThumbnailLoader.h"
#include "ThumbnailFixtures.h"
#include "picturelist/PictureList.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Forwards the list's loading requests to the loader, as the grid does.
void followList(PictureList &list, ThumbnailLoader &loader)
{
    QObject::connect(&list, &PictureList::itemChanged, &loader, &ThumbnailLoader::requestFirst);
    QObject::connect(&list, &PictureList::itemsAdded, &loader, &ThumbnailLoader::startIdleWalk);
    QObject::connect(&list, &PictureList::aboutToClear, &loader, &ThumbnailLoader::stop);
}

class ThumbnailLoaderTest : public ::testing::Test {
protected:
    ThumbnailLoaderTest()
    {
        loader.setDecodeLimit(1); // one at a time, so the order is the queue's order
        // Thumbnails are fitted into 180 x 160, which is where the expected sizes come from: a 4:3
        // picture becomes 180 x 135, an upright 3:4 one 120 x 160.
        loader.setRequestShape({180, 160}, false, true, notFound());
    }

    static QImage notFound()
    {
        QImage picture(180, 135, QImage::Format_BGR888);
        picture.fill(Qt::gray);
        return picture;
    }
    void waitUntilIdle()
    {
        // The spy waits for a signal still to come. An idle loader would send none and the wait
        // would run its full ten seconds, hence the isIdle() check. A failed assertion leaves this
        // helper only; the test body goes on.
        QSignalSpy drained(&loader, &ThumbnailLoader::drained);
        if (!loader.isIdle())
            ASSERT_TRUE(drained.wait(10000));
    }
    // The bare names of the items thumbnails were applied to, in order.
    static QStringList appliedNames(const QSignalSpy &spy)
    {
        // The recorded pointers are followed here, not when the signal came, so the items must
        // still be in the list.
        QStringList names;
        for (const QList<QVariant> &args : spy)
            names << QFileInfo(args.at(0).value<PictureItem *>()->fileName).completeBaseName();
        return names;
    }
    // Item i of a list filled from these names is p<i>, so expected orders can be read as indexes.
    QStringList names(int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("p%1.jpg").arg(i);
        return out;
    }

    // Members are destroyed in reverse order: first the loader, which was given the list's
    // address, then the list, then the folder with the files.
    QTemporaryDir dir;
    PictureList list;
    ThumbnailLoader loader{&list};
};

TEST_F(ThumbnailLoaderTest, VisibleItemsFirstThenTheRestFromTheLast)
{
    list.setFilePaths(writeSolidJpegs(dir.path(), names(8), Qt::red));
    QSignalSpy applied(&loader, &ThumbnailLoader::thumbnailApplied);
    // followList is not used here, so these two calls are the only requests. The walk goes down
    // from p7 and passes over p3 and p2, which are already taken care of.
    loader.requestVisible({list.itemAt(2), list.itemAt(3)});
    loader.startIdleWalk();
    waitUntilIdle();
    EXPECT_EQ(appliedNames(applied).join(' '), "p2 p3 p7 p6 p5 p4 p1 p0");
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.itemAt(i)->thumbnail.size(), QSize(180, 135));
        EXPECT_FALSE(list.itemAt(i)->loading);
    }
}

TEST_F(ThumbnailLoaderTest, NewestVisibleRequestsReplaceOlderOnes)
{
    list.setFilePaths(writeSolidJpegs(dir.path(), names(6), Qt::red));
    QSignalSpy applied(&loader, &ThumbnailLoader::thumbnailApplied);
    loader.requestVisible({list.itemAt(0), list.itemAt(1)}); // p0 starts at once
    // p0 still appears in the result because its decode is already running; p2 and p3 do not, as
    // no idle walk was started.
    loader.requestVisible({list.itemAt(4), list.itemAt(5)}); // scrolled on: p1 is dropped
    EXPECT_FALSE(list.itemAt(1)->loading) << "a dropped request clears the mark";
    waitUntilIdle();
    EXPECT_EQ(appliedNames(applied).join(' '), "p0 p4 p5");
}

TEST_F(ThumbnailLoaderTest, ListReplacedWhileLoadingGetsNoStaleResult)
{
    followList(list, loader);
    list.setFilePaths(writeSolidJpegs(dir.path(), names(4), Qt::red)); // the walk starts on p3
    QDir().mkdir(dir.filePath("blue"));
    const QStringList blue = writeSolidJpegs(dir.filePath("blue"), names(4), Qt::blue);
    QSignalSpy applied(&loader, &ThumbnailLoader::thumbnailApplied);
    list.setFilePaths(blue); // the red items are freed while p3 is still being read
    waitUntilIdle();
    // One result for each blue item; a late red one would make it five.
    ASSERT_EQ(applied.count(), 4);
    for (int i = 0; i < list.count(); ++i) {
        SCOPED_TRACE(i);
        // JPEG is lossy, so the colour is checked against limits and not for equality.
        const QColor shown = list.itemAt(i)->thumbnail.pixelColor(90, 60);
        EXPECT_GT(shown.blue(), 200);
        EXPECT_LT(shown.red(), 60);
    }
}

TEST_F(ThumbnailLoaderTest, DamagedFileShowsNotFoundWithTheReasonAndIsRetriedOnlyByAReload)
{
    followList(list, loader);
    QFile damaged(dir.filePath("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8 not a picture");
    // Closing writes out the buffered bytes before the loader opens the file.
    damaged.close();
    QSignalSpy applied(&loader, &ThumbnailLoader::thumbnailApplied);
    list.setFilePaths({damaged.fileName(), dir.filePath("missing.jpg")});
    waitUntilIdle();
    // A failed read also ends in thumbnailApplied, once per item.
    ASSERT_EQ(applied.count(), 2);
    PictureItem *bad = list.itemAt(0);
    EXPECT_EQ(bad->thumbnail.pixelColor(90, 60), QColor(Qt::gray));
    EXPECT_TRUE(loader.readError(bad).contains("damaged.jpg"));
    EXPECT_TRUE(list.itemAt(1)->notFound);
    EXPECT_EQ(QSize(list.itemAt(1)->width, list.itemAt(1)->height), QSize(180, 135));

    // Neither a visible request nor the idle walk takes up an item that has already failed, so the
    // loader is idle without any wait.
    loader.requestVisible({bad, list.itemAt(1)});
    loader.startIdleWalk();
    EXPECT_TRUE(loader.isIdle()) << "nothing to retry";
    list.reloadThumbnails();
    waitUntilIdle();
    EXPECT_EQ(applied.count(), 4);
}

TEST_F(ThumbnailLoaderTest, DiscardedThumbnailsAreLoadedAgain)
{
    // The 64 x 48 picture is scaled by 180 / 64 to 180 x 135. Turned by 90 degrees it is 48 x 64
    // and the height limits it: 160 / 64 gives 120 x 160.
    followList(list, loader);
    list.setFilePaths({writeJpeg(dir.path(), "wide.jpg", markedPicture(64, 48, Qt::blue, Qt::red))});
    PictureItem *item = list.itemAt(0);
    waitUntilIdle();
    ASSERT_EQ(item->thumbnail.size(), QSize(180, 135));

    // Turned after it was loaded: read again.
    list.setUserAngle(item, 90);
    waitUntilIdle();
    EXPECT_EQ(item->thumbnail.size(), QSize(120, 160));

    // Turned while it was being read: the stale result is dropped and the item read again.
    list.setUserAngle(item, 180);
    // The mark is set within setUserAngle, before any event is handled, so the next turn meets a
    // read in progress.
    ASSERT_TRUE(item->loading);
    list.setUserAngle(item, 270);
    waitUntilIdle();
    EXPECT_EQ(item->userAngle, 270);
    // The size tells the two results apart: the dropped one for 180 degrees would be 180 x 135.
    EXPECT_EQ(item->thumbnail.size(), QSize(120, 160));
    EXPECT_FALSE(item->loading);
}

TEST_F(ThumbnailLoaderTest, CanCloseOnceTheRunningDecodeHasEnded)
{
    list.setFilePaths(writeSolidJpegs(dir.path(), names(5), Qt::red));
    QSignalSpy applied(&loader, &ThumbnailLoader::thumbnailApplied);
    loader.startIdleWalk();
    // Asking is also the close request: afterwards the walk does not go on to the remaining items,
    // and the running decode only has to end.
    EXPECT_FALSE(loader.canClose());
    QSignalSpy drained(&loader, &ThumbnailLoader::drained);
    ASSERT_TRUE(drained.wait(10000));
    EXPECT_TRUE(loader.canClose());
    EXPECT_EQ(applied.count(), 0) << "the result that arrived after the close request is dropped";
    for (int i = 0; i < list.count(); ++i)
        EXPECT_FALSE(list.itemAt(i)->loading);
}

} // namespace
