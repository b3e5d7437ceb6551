#pragma once
// TXEResizeCompo writes the pictures of a gallery: every picture becomes img<N>.jpg of exactly the
// gallery size and, when thumbnails are wanted, thumb/<N>.jpg of exactly the thumbnail size, N
// counting from 1 in list order.
//
// Worker k of ThreadNum takes the pictures i with i mod ThreadNum = k, in order. Decoding,
// rotation, crop, resampling and encoding run on the workers (they touch only their own buffers),
// so the work is truly parallel; the files written do not depend on the number of workers.
// OnBmpCropped and every signal run on the thread that called Execute (the UI thread), one at a
// time, while the worker that raised them waits. Execute, Abort and CanClose are called on that
// thread only, which must run an event loop during the run.

#include "base/Rect.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;

// One picture to produce, copied from the picture list when the run starts.
struct TResizeJob {
    QString fileName;
    int userAngle = 0;
    TRect cropR;
};

class TXEResizeCompo : public QObject {
    Q_OBJECT
public:
    explicit TXEResizeCompo(QObject *parent = nullptr);
    ~TXEResizeCompo() override;

    int ThreadNum() const { return FThreadNum; }
    void SetThreadNum(int value) { FThreadNum = value < 1 ? 1 : value; }
    const QString &OutDir() const { return FOutDir; }
    void SetOutDir(const QString &folder);

    int ImageQuality = 80;
    int AspectWidth = 720;
    int AspectHeight = 300;
    int ThumbAspectWidth = 114;
    int ThumbAspectHeight = 60;
    bool MakeThumb = true;
    bool SkipResize = false;
    bool NoResizeSameSizeJPEG = false;
    // JPEGs are decoded with DCT scaling down to twice the gallery size, then resampled exactly:
    // several times faster on large photographs, at a small loss of sharpness. Other files and
    // same-size JPEGs are not affected.
    bool FastDecode = false;

    // Called with each finished gallery bitmap before it is written; it may draw on it.
    std::function<void(QImage &ACroppedBmp)> OnBmpCropped;

    // Starts a run; false, with nothing done, while workers of an earlier run are still running.
    bool Execute(const QList<TResizeJob> &jobs);
    // Each worker finishes the picture in progress, then ends.
    void Abort();
    bool CanClose() const { return FThreads.isEmpty(); }

    QString ImageFileName(int index) const;
    QString ThumbFileName(int index) const;

    // Produces the files of picture index synchronously on the calling thread; hook stands in for
    // OnBmpCropped. False when the picture file is missing (nothing written); ZelError when it
    // cannot be decoded or written.
    bool ResizeOne(int index, const TResizeJob &job, const std::function<void(QImage &)> &hook) const;

signals:
    void OnEachResized(int AId, int ACount);
    void OnAllResized();
    void OnAllThreadEnd();
    // A picture could not be processed; its worker has stopped.
    void OnResizeFailed(int AId, const QString &fileName, const QString &reason);

private:
    // The gallery bitmap of exactly AspectWidth x AspectHeight, or the decoded picture itself when the
    // file is to be copied unchanged (same); none for a missing file.
    QImage GalleryBitmap(const TResizeJob &job, bool &same) const;
    void OnResized(int AId);
    void ThreadDone(QThread *worker);
    void RunWorker(int mod, const std::atomic_bool &stop);

    int FThreadNum = 1;
    QString FOutDir;
    // Read by the workers: only through const access, so that no worker makes the list detach.
    QList<TResizeJob> FJobs;
    QList<QThread *> FThreads;
    std::vector<std::unique_ptr<std::atomic_bool>> FStops;
    int FCount = 0;
};
