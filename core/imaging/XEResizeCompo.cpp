/*
 * Writes gallery pictures and thumbnails on several worker threads. Execute stores the jobs and
 * starts the workers; RunWorker walks a fixed share of the list and passes pictures to ResizeOne,
 * which gets the bitmap from GalleryBitmap, lets the hook change it and writes the files. The hook
 * and the counting run on the thread this object lives in while the worker waits, so FCount needs
 * no lock. The workers read jobs and settings without a lock, so these must not change during a
 * run.
 */
#include "imaging/XEResizeCompo.h"

#include "base/ZelError.h"
#include "imaging/PictureFile.h"
#include "imaging/ScaledLoad.h"
#include "imaging/XEResize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace {

void CopyFileOver(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw ZelError(QStringLiteral("%1: cannot read: %2").arg(from, source.errorString()));
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an existing target as it was.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit())
        throw ZelError(QStringLiteral("%1: cannot write: %2").arg(to, target.errorString()));
}

void SaveJpegOrThrow(const QString &fileName, const QImage &bitmap, int quality)
{
    if (!SaveBitmapAsJpeg(fileName, bitmap, quality))
        throw ZelError(QStringLiteral("%1: nothing to write").arg(fileName));
}

} // namespace

TXEResizeCompo::TXEResizeCompo(QObject *parent) : QObject(parent) {}

TXEResizeCompo::~TXEResizeCompo()
{
    Abort();
    for (QThread *worker : FThreads)
        worker->wait();
}

void TXEResizeCompo::SetOutDir(const QString &folder)
{
    FOutDir = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString TXEResizeCompo::ImageFileName(int index) const
{
    return FOutDir + QStringLiteral("img%1.jpg").arg(index + 1);
}

QString TXEResizeCompo::ThumbFileName(int index) const
{
    return FOutDir + QStringLiteral("thumb/%1.jpg").arg(index + 1);
}

QImage TXEResizeCompo::GalleryBitmap(const TResizeJob &job, bool &same) const
{
    same = false;
    if (FastDecode && PictureFormatOfName(job.fileName) == PictureFormat::Jpeg && QFileInfo::exists(job.fileName)) {
        if (std::optional<QImage> reduced = LoadScaledCrop(job.fileName, job.userAngle, job.cropR, {AspectWidth, AspectHeight}))
            return *std::move(reduced);
    }
    TXEResize resize;
    // The target size comes before the load because the automatic crop made on loading uses it.
    // The angle is set without a reload, as there is no file name yet.
    resize.ChangeAspect(AspectWidth, AspectHeight);
    resize.SetUserAngleEx(job.userAngle, false);
    resize.LoadFile(job.fileName);
    // A crop that is empty or reaches outside the picture is passed over, which leaves the
    // automatic one in place.
    if (resize.IsValidCrop(job.cropR))
        resize.SetCropR(job.cropR);
    same = NoResizeSameSizeJPEG && resize.IsSameSizeJPEG();
    return same ? CopyBitmap24(resize.GetBmp()) : resize.GetCropBmp(true);
}

bool TXEResizeCompo::ResizeOne(int index, const TResizeJob &job, const std::function<void(QImage &)> &hook) const
{
    bool same = false;
    QImage bitmap = GalleryBitmap(job, same);
    if (bitmap.isNull())
        return false;
    if (hook)
        hook(bitmap);
    if (same)
        CopyFileOver(job.fileName, ImageFileName(index));
    else
        SaveJpegOrThrow(ImageFileName(index), bitmap, ImageQuality);
    if (MakeThumb) {
        TXEResize thumb;
        thumb.ChangeAspect(ThumbAspectWidth, ThumbAspectHeight);
        // A new TXEResize has automatic cropping on, so SetBmp already chooses the centred crop
        // for the thumbnail's proportions.
        thumb.SetBmp(bitmap);
        SaveJpegOrThrow(ThumbFileName(index), thumb.GetCropBmp(true), ImageQuality);
    }
    return true;
}

bool TXEResizeCompo::Execute(const QList<TResizeJob> &jobs)
{
    if (!FThreads.isEmpty())
        return false;
    QDir().mkpath(FOutDir + QStringLiteral("thumb"));
    FCount = 0;
    FJobs = jobs;
    FStops.clear();
    for (int k = 0; k < FThreadNum; ++k) {
        // Each flag has its own heap block, so the reference a worker holds stays valid when the
        // vector grows.
        FStops.push_back(std::make_unique<std::atomic_bool>(false));
        const std::atomic_bool &stop = *FStops.back();
        QThread *worker = QThread::create([this, k, &stop] { RunWorker(k, stop); });
        connect(worker, &QThread::finished, this, [this, worker] { ThreadDone(worker); });
        FThreads.append(worker);
    }
    for (QThread *worker : FThreads)
        worker->start();
    return true;
}

void TXEResizeCompo::Abort()
{
    for (const auto &stop : FStops)
        *stop = true;
}

// On worker k: its pictures one by one; the hook and the counting run on the owner's thread.
void TXEResizeCompo::RunWorker(int mod, const std::atomic_bool &stop)
{
    auto onOwnerThread = [this](const std::function<void()> &step) {
        QMetaObject::invokeMethod(this, step, Qt::BlockingQueuedConnection);
    };
    const std::function<void(QImage &)> hook = [&](QImage &bitmap) {
        if (OnBmpCropped)
            onOwnerThread([&] { OnBmpCropped(bitmap); });
    };
    // With three workers, worker 1 takes pictures 1, 4, 7 and so on, so no two workers write the
    // same file.
    for (int i = mod; i < FJobs.size(); i += FThreadNum) {
        if (stop)
            return;
        const bool present = QFile::exists(ImageFileName(i)) && (!MakeThumb || QFile::exists(ThumbFileName(i)));
        if (!(SkipResize && present)) {
            try {
                ResizeOne(i, FJobs.at(i), hook);
            } catch (const ZelError &e) {
                // After a failure this worker leaves the rest of its share undone, so FCount stays
                // below the list size and OnAllResized is not emitted; OnAllThreadEnd still comes.
                QMetaObject::invokeMethod(this, [this, i, e] { emit OnResizeFailed(i, FJobs.at(i).fileName, e.message()); },
                                          Qt::BlockingQueuedConnection);
                return;
            }
        }
        // Pictures skipped as present and pictures whose file is missing are counted too.
        onOwnerThread([this, i] { OnResized(i); });
    }
}

void TXEResizeCompo::OnResized(int AId)
{
    ++FCount;
    emit OnEachResized(AId, FCount);
    if (FCount == FJobs.size())
        emit OnAllResized();
}

void TXEResizeCompo::ThreadDone(QThread *worker)
{
    FThreads.removeOne(worker);
    worker->deleteLater();
    if (FThreads.isEmpty())
        emit OnAllThreadEnd();
}
