/*
 * Runs TXEResizeCompo on generated pictures in a temporary directory and checks its signals and
 * files. Configure sets folder, sizes and thread count, Execute starts the workers, and
 * OnAllThreadEnd marks the point after which results may be read. OnEachResized carries job index
 * and running count, OnResizeFailed reports pictures that could not be made, and OnAllResized
 * comes only when a run was neither aborted nor hit by such a failure.
 */
#include "base/ZelError.h"
#include "imaging/PictureFile.h"
#include "imaging/Transform.h"
#include "imaging/XEResizeCompo.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A picture with detail everywhere, so that any shift or resampling difference shows.
QImage Pattern(int w, int h, quint32 seed)
{
    // Three bytes a pixel, so a row has 3 * w values; scanLine finds each row's start even where
    // rows are padded.
    QImage picture(w, h, QImage::Format_BGR888);
    // A fixed seed makes the picture repeatable from one call to the next.
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < 3 * w; ++x)
            row[x] = uchar((x * 7 + y * 3) ^ random.bounded(64));
    }
    return picture;
}

// Gives an empty array when the file cannot be opened, so callers that compare two files must also
// rule out empty ones.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BatchResize : public ::testing::Test {
protected:
    QString In(const QString &name) const { return dir.filePath("in/" + name); }
    QString Out() const { return dir.filePath("out/img"); }

    // Width grows by 16 with each picture and the index is the seed, so no two inputs are alike
    // and a mixed-up output number shows.
    QList<TResizeJob> MakeJpegs(int count, QSize size = {640, 480})
    {
        QDir().mkpath(dir.filePath("in"));
        QList<TResizeJob> jobs;
        for (int i = 0; i < count; ++i) {
            const QString path = In(QString("p%1.jpg").arg(i));
            EXPECT_TRUE(SaveBitmapAsJpeg(path, Pattern(size.width() + 16 * i, size.height(), i), 90));
            jobs.append(TResizeJob{path, 0, {}});
        }
        return jobs;
    }

    // Gives the common settings; a test changes single ones afterwards, before Execute.
    void Configure(TXEResizeCompo &compo, int threads) const
    {
        compo.SetOutDir(Out());
        compo.AspectWidth = 72;
        compo.AspectHeight = 30;
        compo.ThumbAspectWidth = 24;
        compo.ThumbAspectHeight = 18;
        compo.SetThreadNum(threads);
    }

    // Runs to the end of the last worker.
    static void RunToEnd(TXEResizeCompo &compo, const QList<TResizeJob> &jobs)
    {
        // Created before Execute so that the signal cannot be missed. The ASSERTs return from this
        // helper alone, not from the test that called it.
        QSignalSpy ended(&compo, &TXEResizeCompo::OnAllThreadEnd);
        ASSERT_TRUE(compo.Execute(jobs));
        ASSERT_TRUE(ended.wait(60000));
        EXPECT_TRUE(compo.CanClose());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BatchResize, ThreePicturesTwoWorkersCountInOrderAndFinishOnce)
{
    TXEResizeCompo compo;
    Configure(compo, 2);
    QSignalSpy each(&compo, &TXEResizeCompo::OnEachResized);
    QSignalSpy all(&compo, &TXEResizeCompo::OnAllResized);
    QSignalSpy ended(&compo, &TXEResizeCompo::OnAllThreadEnd);
    const QList<TResizeJob> jobs = MakeJpegs(3);
    ASSERT_TRUE(compo.Execute(jobs));
    EXPECT_FALSE(compo.Execute(jobs)) << "a second run is refused while workers run";
    EXPECT_FALSE(compo.CanClose());
    ASSERT_TRUE(ended.wait(60000));

    // Stops the test before the loop would index signals that did not arrive.
    ASSERT_EQ(each.count(), 3);
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(each[i][1].toInt(), i + 1) << "counts 1, 2, 3";
        ids.append(each[i][0].toInt());
    }
    // The workers may finish in any order, so only the set of job indexes is fixed, while the
    // counts must rise 1, 2, 3.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{0, 1, 2}));
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    // Job 0 is written as img1.jpg and thumb/1.jpg, hence the loop from 1.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(LoadPictureFile(Out() + QString("/img%1.jpg").arg(n)).size(), QSize(72, 30));
        EXPECT_EQ(LoadPictureFile(Out() + QString("/thumb/%1.jpg").arg(n)).size(), QSize(24, 18));
    }
}

TEST_F(BatchResize, SettingsAreNormalised)
{
    TXEResizeCompo compo;
    // Both values have to be raised to one thread.
    for (int n : {0, -5}) {
        compo.SetThreadNum(n);
        EXPECT_EQ(compo.ThreadNum(), 1);
    }
    compo.SetOutDir("/x/img");
    EXPECT_EQ(compo.OutDir(), "/x/img/");
    EXPECT_EQ(compo.ThumbFileName(1), "/x/img/thumb/2.jpg");
}

TEST_F(BatchResize, ParallelOutputIsByteIdenticalToSerial)
{
    QList<TResizeJob> jobs = MakeJpegs(5);
    jobs[1].userAngle = 90;
    // 360 x 150 pixels, which has the 72 to 30 shape of the target.
    jobs[2].cropR = {10, 20, 370, 170};
    const QString shared = ZEL_SHARED_DIR "/testdata/exif-orientation/";
    // Photographs that are not in the shared folder are left out, and the test runs with the
    // generated pictures alone.
    for (const char *name : {"Landscape_6.jpg", "Portrait_3.jpg"}) {
        if (QFile::exists(shared + name))
            jobs.append(TResizeJob{shared + name, 0, {}});
    }
    QList<QByteArray> outputs[2];
    // One thread gives the reference, three give the run compared with it, each in a folder of its
    // own so that neither overwrites the other.
    const int threadCounts[2] = {1, 3};
    for (int run = 0; run < 2; ++run) {
        TXEResizeCompo compo;
        Configure(compo, threadCounts[run]);
        compo.SetOutDir(dir.filePath(QString("run%1").arg(run)));
        RunToEnd(compo, jobs);
        for (int i = 0; i < jobs.size(); ++i)
            outputs[run] << Bytes(compo.ImageFileName(i)) << Bytes(compo.ThumbFileName(i));
    }
    for (int i = 0; i < outputs[0].size(); ++i) {
        SCOPED_TRACE(i);
        // Bytes returns nothing for a missing file, and two missing files would otherwise pass as
        // identical.
        EXPECT_FALSE(outputs[0][i].isEmpty());
        EXPECT_EQ(outputs[0][i], outputs[1][i]);
    }
}

TEST_F(BatchResize, SkipCopyAndThumbnailSwitches)
{
    QList<TResizeJob> jobs = MakeJpegs(2);
    const QString sameSize = In("same.jpg");
    // This picture already has the 72 x 30 target size, so it takes the copy path.
    ASSERT_TRUE(SaveBitmapAsJpeg(sameSize, Pattern(72, 30, 9), 70));
    jobs.append(TResizeJob{sameSize, 0, {}});
    TXEResizeCompo compo;
    Configure(compo, 2);
    QDir().mkpath(Out() + "/thumb");
    // These files sit where job 1 would write. With SkipResize the image must keep its text, and
    // the job must still be counted.
    for (const QString &kept : {Out() + "/img2.jpg", Out() + "/thumb/2.jpg"}) {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    compo.SkipResize = true;
    compo.NoResizeSameSizeJPEG = true;
    compo.MakeThumb = false;
    QSignalSpy each(&compo, &TXEResizeCompo::OnEachResized);
    RunToEnd(compo, jobs);
    EXPECT_EQ(each.count(), 3) << "a kept picture still counts";
    EXPECT_EQ(Bytes(Out() + "/img2.jpg"), "kept");
    EXPECT_EQ(Bytes(Out() + "/img3.jpg"), Bytes(sameSize)) << "a same-size JPEG is copied byte for byte";
    EXPECT_FALSE(QFile::exists(Out() + "/thumb/1.jpg"));
    EXPECT_TRUE(QDir(Out() + "/thumb").exists());
}

TEST_F(BatchResize, UserCropGivesExactlyThatRegion)
{
    QDir().mkpath(dir.filePath("in"));
    const QImage source = Pattern(2000, 1000, 4);
    // Saved without loss, so the crop can be compared pixel by pixel with the source.
    ASSERT_TRUE(SaveBitmapAsPng(In("big.png"), source, 0, false));
    TXEResizeCompo compo;
    Configure(compo, 1);
    // 820 - 100 is 720 and 400 - 100 is 300, so the crop has exactly the output size and must come
    // through without resampling.
    compo.AspectWidth = 720;
    compo.AspectHeight = 300;
    QImage cropped;
    // Copied inside the hook so that the test keeps these pixels independently of the bitmap
    // passed in.
    compo.OnBmpCropped = [&](QImage &bitmap) { cropped = bitmap.copy(); };
    RunToEnd(compo, {TResizeJob{In("big.png"), 0, {100, 100, 820, 400}}});
    EXPECT_EQ(cropped, source.copy(100, 100, 720, 300));
}

TEST_F(BatchResize, WatermarkHookDrawsIntoImageAndThumbnail)
{
    TXEResizeCompo compo;
    Configure(compo, 2);
    compo.OnBmpCropped = [](QImage &bitmap) { bitmap.fill(Qt::red); };
    RunToEnd(compo, MakeJpegs(2));
    for (const QString &file : {compo.ImageFileName(1), compo.ThumbFileName(1)}) {
        // Chosen to lie within the 24 x 18 thumbnail as well as the larger image; the limits leave
        // room for JPEG loss.
        const QColor centre = LoadPictureFile(file).pixelColor(10, 9);
        EXPECT_GT(centre.red(), 240);
        EXPECT_LT(centre.green(), 20);
    }
}

TEST_F(BatchResize, AbortStopsAfterThePictureInProgress)
{
    TXEResizeCompo compo;
    Configure(compo, 1);
    // With a single thread the abort falls inside the first job. That job finishes and counts, the
    // remaining three are not started, and OnAllThreadEnd still arrives while OnAllResized does
    // not.
    compo.OnBmpCropped = [&](QImage &) { compo.Abort(); };
    QSignalSpy each(&compo, &TXEResizeCompo::OnEachResized);
    QSignalSpy all(&compo, &TXEResizeCompo::OnAllResized);
    QSignalSpy ended(&compo, &TXEResizeCompo::OnAllThreadEnd);
    RunToEnd(compo, MakeJpegs(4));
    EXPECT_EQ(each.count(), 1);
    EXPECT_EQ(all.count(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(QFile::exists(compo.ImageFileName(0)));
    EXPECT_FALSE(QFile::exists(compo.ImageFileName(1)));
}

TEST_F(BatchResize, FailuresAreReportedAndMissingFilesStillCount)
{
    QList<TResizeJob> jobs = MakeJpegs(2);
    QFile broken(In("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Begins with the JPEG start marker FF D8 but has no picture data after it.
    broken.write("\xFF\xD8 not really a picture");
    broken.close();
    // The order becomes missing, p0, p1, broken, so the broken file has index 3 and both good
    // pictures move up by one.
    jobs.insert(0, TResizeJob{In("missing.jpg"), 0, {}});
    jobs.append(TResizeJob{broken.fileName(), 0, {}});
    TXEResizeCompo compo;
    Configure(compo, 1);
    QSignalSpy each(&compo, &TXEResizeCompo::OnEachResized);
    QSignalSpy failed(&compo, &TXEResizeCompo::OnResizeFailed);
    QSignalSpy all(&compo, &TXEResizeCompo::OnAllResized);
    RunToEnd(compo, jobs);
    // The missing file and the two good pictures make three. The broken file is not in this count;
    // it is reported through OnResizeFailed instead.
    EXPECT_EQ(each.count(), 3) << "the missing file counts, nothing is written for it";
    EXPECT_FALSE(QFile::exists(compo.ImageFileName(0)));
    // The missing file raises no failure signal, so the single entry belongs to the broken one.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toInt(), 3);
    EXPECT_EQ(failed[0][1].toString(), broken.fileName());
    EXPECT_FALSE(failed[0][2].toString().isEmpty());
    // With the broken picture uncounted, three of four jobs are done and the signal for a complete
    // run stays out.
    EXPECT_EQ(all.count(), 0);
}
