#pragma once
// BatchResizer writes the pictures of a gallery: every picture becomes img<N>.jpg of exactly the
// gallery size and, when thumbnails are wanted, thumb/<N>.jpg of exactly the thumbnail size, N
// counting from 1 in list order.
//
// The workers take the pictures from a PictureQueue: in list order, except that one whose load does
// not fit in the memory budget beside the pictures being made waits while a later one goes ahead. Decoding,
// rotation, crop, resampling and encoding run on the workers (they touch only their own buffers),
// so the work is truly parallel; the files written do not depend on the number of workers.
// croppedHook and every signal run on the thread that called start() (the UI thread), one at a
// time, while the worker that raised them waits. start(), abort() and canClose() are called on that
// thread only, which must run an event loop during the run.
//
// A picture that cannot be made (a missing, undecodable or unwritable file) is reported by
// pictureFailed with the reason and still counted, and its worker goes on with its next picture:
// every other picture is written whatever the number of workers, and allPicturesWritten comes
// once every picture has been counted. Files are replaced as a whole (base/AtomicFile.h), so a
// run that is killed leaves each picture file old or new, never cut short.

#include "base/Rect.h"
#include "imaging/loading/AttentionCrop.h"
#include "imaging/pixels/FitFrame.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class MemoryBudget;
class PictureQueue;
class QThread;

// One picture to produce, copied from the picture list when the run starts.
struct ResizeJob {
    QString fileName;
    int userAngle = 0;
    Rect cropR;
    // The files of an earlier build are current (the build's own decision): the picture is counted
    // and reported like a written one, and nothing is read or written for it.
    bool upToDate = false;
};

class BatchResizer : public QObject {
    Q_OBJECT
public:
    explicit BatchResizer(QObject *parent = nullptr);
    ~BatchResizer() override;

    int threadCount() const { return m_threadCount; }
    void setThreadCount(int value) { m_threadCount = value < 1 ? 1 : value; }
    const QString &outputFolder() const { return m_outputFolder; }
    void setOutputFolder(const QString &folder);

    int imageQuality = 80;
    int aspectWidth = 720;
    int aspectHeight = 300;
    int thumbWidth = 114;
    int thumbHeight = 60;
    bool makeThumbnails = true;
    bool skipResize = false;
    bool copySameSizeJpeg = false;
    // JPEGs are decoded with DCT scaling down to twice the gallery size, then resampled exactly:
    // several times faster on large photographs, at a small loss of sharpness. Other files and
    // same-size JPEGs are not affected.
    bool fastDecode = false;
    // How each picture fills the gallery size (FitFrame.h); letterbox bands take fitBackground.
    FitMode fitMode = FitMode::Crop;
    QRgb fitBackground = 0xFFFFFF;
    // Where the automatic crop of a picture without a stored crop goes (AttentionCrop.h).
    CropMode cropMode = CropMode::Centre;
    // Also writes img<N>@2x.jpg and thumb/<N>@2x.jpg at twice the sizes (DoubleSize.h).
    bool hidpi = false;
    // Also writes img<N>@0.5x.jpg at half the size (DoubleSize.h).
    bool halfSize = false;

    // Shared by the workers: each picture's load is reserved from it before the picture is handed
    // to a worker. None: no budget. Must outlive the run.
    MemoryBudget *memoryBudget = nullptr;

    // Called with each finished gallery bitmap before it is written; it may draw on it.
    std::function<void(QImage &bitmap)> croppedHook;

    // Starts a run; false, with nothing done, while workers of an earlier run are still running.
    bool start(const QList<ResizeJob> &jobs);
    // Each worker finishes the picture in progress, then ends.
    void abort();
    bool canClose() const { return m_workers.isEmpty(); }

    QString imageFileName(int index) const;
    QString thumbFileName(int index) const;

    // Produces the files of picture index synchronously on the calling thread, outside the memory
    // budget (the queue of a run reserves for its workers); hook stands in for
    // croppedHook. False when the picture file is missing (nothing written); ZelError when it
    // cannot be decoded or written. warning receives the decoder's complaint about a damaged file
    // that was still written.
    bool writePicture(int index, const ResizeJob &job, const std::function<void(QImage &)> &hook,
                      QString *warning = nullptr) const;

signals:
    // Picture index is done, written or failed; count pictures are done so far.
    void pictureWritten(int index, int count);
    void allPicturesWritten();
    void workersFinished();
    // A picture was written from a damaged file (a truncated scan); warning is the decoder's text.
    void pictureWarned(int index, const QString &fileName, const QString &warning);
    // A picture could not be made; nothing of it was written. Raised before its pictureWritten;
    // the reason does not repeat the picture's file name.
    void pictureFailed(int index, const QString &fileName, const QString &reason);

private:
    // The gallery bitmap of exactly target, cut or letterboxed as fitMode says, or the decoded picture
    // itself when the file is to be copied unchanged (same); none for a missing file.
    QImage galleryBitmap(const ResizeJob &job, QSize target, bool &same, QString &warning) const;
    // The job's crop (or the automatic one) resampled to exactly target.
    QImage cutBitmap(const ResizeJob &job, QSize target, bool &same, QString &warning) const;
    // The job with its automatic crop placed by cropMode when it has no stored crop.
    ResizeJob withAutomaticCrop(const ResizeJob &job) const;
    void writeThumbnail(const QString &fileName, const QImage &bitmap, QSize size) const;
    // The double-size files of picture index, or none (and stale ones removed) when its source is too small.
    void writeDoubleSize(int index, const ResizeJob &job, const std::function<void(QImage &)> &hook) const;
    // What making the job's picture of target takes in memory at its peak: the load, cut and resampled.
    qint64 cutBytes(const ResizeJob &job, QSize target) const;
    // What writing a picture of target (and its half-size copy and thumbnail) holds beside its load.
    qint64 outputBytes(QSize target, QSize thumb) const;
    // What writing the job's files takes in memory at its peak, for the budget.
    qint64 galleryLoadBytes(const ResizeJob &job) const;
    void pictureDone(int index);
    void workerDone(QThread *worker);
    void runWorker(const std::atomic_bool &stop);
    // The picture's files are kept as they are: up to date, or present and skipResize is on.
    bool isKept(int index) const;
    // Makes picture index on a worker: the empty text, or why nothing was written; warning receives
    // the decoder's complaint about a damaged file that was still written.
    QString failureOf(int index, const std::function<void(QImage &)> &hook, QString &warning) const;

    int m_threadCount = 1;
    QString m_outputFolder;
    // Read by the workers: only through const access, so that no worker makes the list detach.
    QList<ResizeJob> m_jobs;
    std::unique_ptr<PictureQueue> m_queue;
    QList<QThread *> m_workers;
    std::vector<std::unique_ptr<std::atomic_bool>> m_stops;
    int m_count = 0;
};
