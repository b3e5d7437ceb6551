/*
 * Drives BatchResizer from job list to files on disk, mostly with JPEGs generated in a temporary
 * directory. A test sets the output folder, sizes and worker count, starts the run, waits for
 * workersFinished, then looks at the recorded signals and the written images and thumbnails. Jobs
 * are numbered from 0 and output files from 1, and that numbering has to hold whatever the order
 * in which workers finish.
 */
#include "imaging/batch/BatchResizer.h"
#include "TestPictures.h"
#include "base/ZelError.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/Transform.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// A picture with detail everywhere, so that any shift or resampling difference shows.
QImage pattern(int w, int h, quint32 seed)
{
    // BGR888 takes three bytes a pixel, hence the loop to 3 * w. Rows may be padded at the end, so
    // each one is fetched with scanLine.
    QImage picture(w, h, QImage::Format_BGR888);
    // The same seed gives the same picture again, so a test can rebuild or compare its input
    // exactly.
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < 3 * w; ++x)
            row[x] = uchar((x * 7 + y * 3) ^ random.bounded(64));
    }
    return picture;
}

class BatchResize : public ::testing::Test {
protected:
    QString inputPath(const QString &name) const { return dir.filePath("in/" + name); }
    QString outputPath() const { return dir.filePath("out/img"); }

    // Each picture is 16 pixels wider than the one before and uses its index as seed (640, 656,
    // 672 wide by default), so results that land under the wrong number differ.
    QList<ResizeJob> makeJpegs(int count, QSize size = {640, 480})
    {
        QDir().mkpath(dir.filePath("in"));
        QList<ResizeJob> jobs;
        for (int i = 0; i < count; ++i) {
            const QString path = inputPath(QString("p%1.jpg").arg(i));
            EXPECT_TRUE(saveBitmapAsJpeg(path, pattern(size.width() + 16 * i, size.height(), i), 90));
            jobs.append(ResizeJob{path, 0, {}});
        }
        return jobs;
    }

    // Small default sizes keep the runs quick. Tests that need other sizes or another folder
    // overwrite them after this call and before the start.
    void configure(BatchResizer &compo, int threads) const
    {
        compo.setOutputFolder(outputPath());
        compo.aspectWidth = 72;
        compo.aspectHeight = 30;
        compo.thumbWidth = 24;
        compo.thumbHeight = 18;
        compo.setThreadCount(threads);
    }

    // Runs to the end of the last worker.
    static void runToEnd(BatchResizer &compo, const QList<ResizeJob> &jobs)
    {
        // The spy has to exist before the start, or an early signal would be lost. A failed ASSERT
        // leaves only this helper, and the calling test carries on with its own checks.
        QSignalSpy ended(&compo, &BatchResizer::workersFinished);
        ASSERT_TRUE(compo.start(jobs));
        ASSERT_TRUE(ended.wait(60000));
        EXPECT_TRUE(compo.canClose());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BatchResize, ThreePicturesTwoWorkersCountInOrderAndFinishOnce)
{
    BatchResizer compo;
    configure(compo, 2);
    QSignalSpy each(&compo, &BatchResizer::pictureWritten);
    QSignalSpy all(&compo, &BatchResizer::allPicturesWritten);
    QSignalSpy ended(&compo, &BatchResizer::workersFinished);
    const QList<ResizeJob> jobs = makeJpegs(3);
    ASSERT_TRUE(compo.start(jobs));
    EXPECT_FALSE(compo.start(jobs)) << "a second run is refused while workers run";
    EXPECT_FALSE(compo.canClose());
    ASSERT_TRUE(ended.wait(60000));

    ASSERT_EQ(each.count(), 3);
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        // Argument 1 is the running count and argument 0 the job index. Two workers may finish in
        // any order, so the counts are checked in sequence while the indexes are sorted first.
        EXPECT_EQ(each[i][1].toInt(), i + 1) << "counts 1, 2, 3";
        ids.append(each[i][0].toInt());
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{0, 1, 2}));
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(loadPictureFile(outputPath() + QString("/img%1.jpg").arg(n)).size(), QSize(72, 30));
        EXPECT_EQ(loadPictureFile(outputPath() + QString("/thumb/%1.jpg").arg(n)).size(), QSize(24, 18));
    }
}

TEST_F(BatchResize, SettingsAreNormalised)
{
    BatchResizer compo;
    // Zero and negative thread counts are raised to 1.
    for (int n : {0, -5}) {
        compo.setThreadCount(n);
        EXPECT_EQ(compo.threadCount(), 1);
    }
    // The missing slash is added to the folder, and index 1 becomes file number 2.
    compo.setOutputFolder("/x/img");
    EXPECT_EQ(compo.outputFolder(), "/x/img/");
    EXPECT_EQ(compo.thumbFileName(1), "/x/img/thumb/2.jpg");
}

TEST_F(BatchResize, ParallelOutputIsByteIdenticalToSerial)
{
    QList<ResizeJob> jobs = makeJpegs(5);
    jobs[1].userAngle = 90;
    // The crop is 360 x 150, the same 2.4 to 1 shape as the 72 x 30 target.
    jobs[2].cropR = {10, 20, 370, 170};
    const QString shared = ZEL_SHARED_DIR "/testdata/exif-orientation/";
    // These photographs join the run only where the shared folder has them, so there are five to
    // seven jobs.
    for (const char *name : {"Landscape_6.jpg", "Portrait_3.jpg"}) {
        if (QFile::exists(shared + name))
            jobs.append(ResizeJob{shared + name, 0, {}});
    }
    // Each list alternates image and thumbnail: entry 2 * i is the image of job i and entry 2 * i
    // + 1 its thumbnail, so a failure at trace 5 means the thumbnail of job 2.
    QList<QByteArray> outputs[2];
    const int threadCounts[2] = {1, 3};
    for (int run = 0; run < 2; ++run) {
        BatchResizer compo;
        configure(compo, threadCounts[run]);
        compo.setOutputFolder(dir.filePath(QString("run%1").arg(run)));
        runToEnd(compo, jobs);
        for (int i = 0; i < jobs.size(); ++i)
            outputs[run] << fileBytes(compo.imageFileName(i)) << fileBytes(compo.thumbFileName(i));
    }
    for (int i = 0; i < outputs[0].size(); ++i) {
        SCOPED_TRACE(i);
        // Two empty results would compare equal, so the next check means nothing without this one.
        EXPECT_FALSE(outputs[0][i].isEmpty());
        EXPECT_EQ(outputs[0][i], outputs[1][i]);
    }
}

TEST_F(BatchResize, SkipCopyAndThumbnailSwitches)
{
    QList<ResizeJob> jobs = makeJpegs(2);
    const QString sameSize = inputPath("same.jpg");
    // Exactly the target size, which is what makes this third job eligible for the plain copy.
    ASSERT_TRUE(saveBitmapAsJpeg(sameSize, pattern(72, 30, 9), 70));
    jobs.append(ResizeJob{sameSize, 0, {}});
    BatchResizer compo;
    configure(compo, 2);
    QDir().mkpath(outputPath() + "/thumb");
    for (const QString &kept : {outputPath() + "/img2.jpg", outputPath() + "/thumb/2.jpg"}) {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    compo.skipResize = true;
    compo.copySameSizeJpeg = true;
    compo.makeThumbnails = false;
    QSignalSpy each(&compo, &BatchResizer::pictureWritten);
    runToEnd(compo, jobs);
    EXPECT_EQ(each.count(), 3) << "a kept picture still counts";
    EXPECT_EQ(fileBytes(outputPath() + "/img2.jpg"), "kept");
    EXPECT_EQ(fileBytes(outputPath() + "/img3.jpg"), fileBytes(sameSize)) << "a same-size JPEG is copied byte for byte";
    EXPECT_FALSE(QFile::exists(outputPath() + "/thumb/1.jpg"));
    EXPECT_TRUE(QDir(outputPath() + "/thumb").exists());
}

TEST_F(BatchResize, UserCropGivesExactlyThatRegion)
{
    QDir().mkpath(dir.filePath("in"));
    const QImage source = pattern(2000, 1000, 4);
    // PNG keeps every pixel, which allows the exact comparison at the end.
    ASSERT_TRUE(saveBitmapAsPng(inputPath("big.png"), source, 0, false));
    BatchResizer compo;
    configure(compo, 1);
    // The crop runs from 100 to 820 and from 100 to 400, so right and bottom are exclusive and it
    // measures 720 x 300. That equals the target, and no scaling may touch the pixels.
    compo.aspectWidth = 720;
    compo.aspectHeight = 300;
    QImage cropped;
    // A copy of its own keeps the pixels as they were at the hook, whatever is done to the bitmap
    // afterwards.
    compo.croppedHook = [&](QImage &bitmap) { cropped = bitmap.copy(); };
    runToEnd(compo, {ResizeJob{inputPath("big.png"), 0, {100, 100, 820, 400}}});
    EXPECT_EQ(cropped, source.copy(100, 100, 720, 300));
}

TEST_F(BatchResize, WatermarkHookDrawsIntoImageAndThumbnail)
{
    BatchResizer compo;
    configure(compo, 2);
    compo.croppedHook = [](QImage &bitmap) { bitmap.fill(Qt::red); };
    runToEnd(compo, makeJpegs(2));
    for (const QString &file : {compo.imageFileName(1), compo.thumbFileName(1)}) {
        // The point (10, 9) lies inside both the 72 x 30 image and the 24 x 18 thumbnail. JPEG
        // does not keep pure red exactly, hence limits instead of equality.
        const QColor centre = loadPictureFile(file).pixelColor(10, 9);
        EXPECT_GT(centre.red(), 240);
        EXPECT_LT(centre.green(), 20);
    }
}

TEST_F(BatchResize, AbortStopsAfterThePictureInProgress)
{
    BatchResizer compo;
    configure(compo, 1);
    // The abort comes in the middle of the first picture. That picture is still written and
    // counted, the second is not started, and workersFinished arrives without allPicturesWritten.
    compo.croppedHook = [&](QImage &) { compo.abort(); };
    QSignalSpy each(&compo, &BatchResizer::pictureWritten);
    QSignalSpy all(&compo, &BatchResizer::allPicturesWritten);
    QSignalSpy ended(&compo, &BatchResizer::workersFinished);
    runToEnd(compo, makeJpegs(4));
    EXPECT_EQ(each.count(), 1);
    EXPECT_EQ(all.count(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(QFile::exists(compo.imageFileName(0)));
    EXPECT_FALSE(QFile::exists(compo.imageFileName(1)));
}

TEST_F(BatchResize, EveryOtherPictureIsWrittenWhateverTheWorkerCount)
{
    QList<ResizeJob> jobs = makeJpegs(3);
    QFile broken(inputPath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // FF D8 is the marker that opens a JPEG, so the file exists and begins like one but holds no
    // picture.
    broken.write("\xFF\xD8 not really a picture");
    broken.close();
    // After both inserts the order is p0, missing, p1, broken, p2, so the failures sit at indexes
    // 1 and 3 between good pictures.
    jobs.insert(1, ResizeJob{inputPath("missing.jpg"), 0, {}});
    jobs.insert(3, ResizeJob{broken.fileName(), 0, {}});
    for (int threads : {1, 2, 5}) {
        SCOPED_TRACE(threads);
        // Files left by the previous worker count would otherwise decide the existence checks
        // below.
        QDir(dir.filePath("out")).removeRecursively();
        BatchResizer compo;
        configure(compo, threads);
        QSignalSpy each(&compo, &BatchResizer::pictureWritten);
        QSignalSpy failed(&compo, &BatchResizer::pictureFailed);
        QSignalSpy all(&compo, &BatchResizer::allPicturesWritten);
        runToEnd(compo, jobs);
        EXPECT_EQ(each.count(), 5) << "failed pictures count too";
        EXPECT_EQ(all.count(), 1);
        ASSERT_EQ(failed.count(), 2);
        // Keyed by job index, since several workers may report the two failures in either order.
        std::map<int, std::pair<QString, QString>> failures;
        for (const QList<QVariant> &f : failed)
            failures[f[0].toInt()] = {f[1].toString(), f[2].toString()};
        EXPECT_EQ(failures[1].first, jobs[1].fileName);
        EXPECT_EQ(failures[1].second, "no such file");
        EXPECT_EQ(failures[3].first, broken.fileName());
        EXPECT_FALSE(failures[3].second.isEmpty());
        EXPECT_FALSE(failures[3].second.contains(broken.fileName())) << "the name is not repeated";
        // A failed job keeps its number, so img2.jpg and img4.jpg are gaps and the later pictures
        // do not move up.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(QFile::exists(compo.imageFileName(i)), i != 1 && i != 3) << i;
    }
}
