/*
 * Writes a gallery's pictures, with optional thumbnails, half-size and double-size versions, on
 * worker threads that share one queue. start builds the queue with a memory estimate per picture
 * from galleryLoadBytes, then starts the workers. In runWorker they take turns from it, and
 * failureOf calls writePicture and turns the outcome into a text, empty for success. The hook and
 * the counting run on the thread this object lives in while the worker waits, so m_count needs no
 * lock. Jobs and settings are read without a lock and must not change during a run.
 */
#include "imaging/batch/BatchResizer.h"

#include "base/AtomicFile.h"
#include "base/ZelError.h"
#include "imaging/batch/MemoryBudget.h"
#include "imaging/batch/PictureQueue.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/DoubleSize.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/loading/PicturePreview.h"
#include "imaging/loading/ScaledLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Large blocks (a progressive photo's coefficients, decoded rows) go back to the system when freed.
// Left to itself glibc raises its mmap threshold to the largest block freed so far (up to 32 MiB),
// after which such blocks come from the worker thread's heap and stay there, so each worker would
// keep the memory of its largest picture for the rest of the build, outside the memory budget.
void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // Fixing the threshold, here at 1 MiB, also stops glibc from adjusting it by itself. The
    // setting holds for the whole process.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// The JPEG encoder's own state beside the picture and its output.
constexpr qint64 jpegEncoderBytes = qint64(1) << 20;

qint64 pixelBytes(QSize size, qint64 bytesPerPixel)
{
    return qint64(size.width()) * size.height() * bytesPerPixel;
}

void saveJpegOrThrow(const QString &fileName, const QImage &bitmap, int quality)
{
    if (!saveBitmapAsJpeg(fileName, bitmap, quality))
        throw ZelError(QStringLiteral("%1: nothing to write").arg(fileName));
}

} // namespace

BatchResizer::BatchResizer(QObject *parent) : QObject(parent) {}

BatchResizer::~BatchResizer()
{
    abort();
    for (QThread *worker : m_workers)
        worker->wait();
}

void BatchResizer::setOutputFolder(const QString &folder)
{
    // An empty folder stays empty: adding a slash would turn names relative to the working
    // directory into names under the root.
    m_outputFolder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString BatchResizer::imageFileName(int index) const
{
    return m_outputFolder + QStringLiteral("img%1.jpg").arg(index + 1);
}

QString BatchResizer::thumbFileName(int index) const
{
    return m_outputFolder + QStringLiteral("thumb/%1.jpg").arg(index + 1);
}

// Outside Crop mode the job's own crop is ignored: the whole upright picture is scaled to its
// fitted size and composed into a frame of the target size.
QImage BatchResizer::galleryBitmap(const ResizeJob &job, QSize target, bool &same, QString &warning) const
{
    if (fitMode == FitMode::Crop)
        return cutBitmap(job, target, same, warning);
    same = false;
    if (!QFileInfo::exists(job.fileName))
        return {};
    const QSize upright = uprightPictureSize(job.fileName, job.userAngle);
    const ResizeJob whole{job.fileName, job.userAngle, {0, 0, upright.width(), upright.height()}};
    const QImage fitted = cutBitmap(whole, FitFrame::fittedSize(upright, target), same, warning);
    // A framed picture is no longer the file's own content, so the file must not be copied in its
    // place.
    same = false;
    return FitFrame(target, fitMode, fitBackground).compose(fitted);
}

// Tries loadScaledCrop first; when that gives no value, or the file is missing, PictureCropper
// takes over with the whole picture. Only this second route can set same.
QImage BatchResizer::cutBitmap(const ResizeJob &job, QSize target, bool &same, QString &warning) const
{
    same = false;
    if (QFileInfo::exists(job.fileName)) {
        if (std::optional<QImage> direct = loadScaledCrop(job.fileName, job.userAngle, job.cropR, target,
                                                          fastDecode ? CropDecode::Fast : CropDecode::Exact, &warning))
            return *std::move(direct);
    }
    PictureCropper resize;
    resize.changeAspect(target.width(), target.height());
    resize.setUserAngleEx(job.userAngle, false);
    resize.loadFile(job.fileName);
    if (resize.isValidCrop(job.cropR))
        resize.setCropRect(job.cropR);
    same = copySameSizeJpeg && resize.isSameSizeJpeg();
    warning = resize.decodeWarning();
    return same ? copyBitmap24(resize.bitmap()) : resize.croppedBitmap(true);
}

// Fills in a crop only in Attention mode with Crop fitting, and only when the job brings no proper
// rectangle, so a crop given with the job wins.
ResizeJob BatchResizer::withAutomaticCrop(const ResizeJob &job) const
{
    if (cropMode != CropMode::Attention || fitMode != FitMode::Crop || job.cropR.isProper())
        return job;
    return {job.fileName, job.userAngle,
            AttentionCrop::cropOfFile(job.fileName, job.userAngle, aspectWidth, aspectHeight)};
}

// Works from the finished bitmap, so the picture file is not decoded again and whatever the hook
// drew is in the thumbnail too.
void BatchResizer::writeThumbnail(const QString &fileName, const QImage &bitmap, QSize size) const
{
    PictureCropper thumb;
    thumb.changeAspect(size.width(), size.height());
    thumb.setBitmap(bitmap);
    saveJpegOrThrow(fileName, thumb.croppedBitmap(true), imageQuality);
}

void BatchResizer::writeDoubleSize(int index, const ResizeJob &job, const std::function<void(QImage &)> &hook) const
{
    const QString imageFile = doubleSizeFileName(imageFileName(index));
    const QString thumbFile = doubleSizeFileName(thumbFileName(index));
    const QSize target(2 * aspectWidth, 2 * aspectHeight);
    // When the source does not hold enough pixels for the doubled target, files of an earlier run
    // are removed, so that no outdated double-size version stays beside the new picture.
    if (!holdsPixelsFor(uprightPictureSize(job.fileName, job.userAngle), job.cropR, fitMode, target)) {
        QFile::remove(imageFile);
        QFile::remove(thumbFile);
        return;
    }
    bool same = false;
    QString warning;
    QImage bitmap = galleryBitmap(job, target, same, warning);
    if (hook)
        hook(bitmap);
    if (same)
        copyFileAtomically(job.fileName, imageFile, LinkAtName::Replace);
    else
        saveJpegOrThrow(imageFile, bitmap, imageQuality);
    if (makeThumbnails)
        writeThumbnail(thumbFile, bitmap, {2 * thumbWidth, 2 * thumbHeight});
}

qint64 BatchResizer::cutBytes(const ResizeJob &job, QSize target) const
{
    const std::optional<qint64> direct = scaledCropPeakBytes(job.fileName, job.userAngle, job.cropR, target,
                                                             fastDecode ? CropDecode::Fast : CropDecode::Exact);
    // The whole-picture pipeline holds the decoded picture while it resamples it to target.
    return direct ? *direct : pictureDecodeBytes(job.fileName) + pixelBytes(target, 3);
}

qint64 BatchResizer::outputBytes(QSize target, QSize thumb) const
{
    // The picture, a 32-bit copy where it is framed or drawn on, the encoder's buffers (its output
    // growing by doubling, then copied) and the smaller pictures made from it.
    const auto encoded = [](QSize size) { return pixelBytes(size, 3) + pixelBytes(size, 3) / 2 + jpegEncoderBytes; };
    const QSize half = target / 2;
    // For 720 x 300, that is 216000 pixels, the first term is 1512000 bytes and encoded(target) is
    // 648000 + 324000 + 1048576 = 2020576, about 3.5 million before the optional pictures.
    return pixelBytes(target, 3 + 4) + encoded(target) + (halfSize ? pixelBytes(half, 3) + encoded(half) : 0)
           + (makeThumbnails ? pixelBytes(thumb, 3) + encoded(thumb) : 0);
}

qint64 BatchResizer::galleryLoadBytes(const ResizeJob &job) const
{
    const QSize target(aspectWidth, aspectHeight);
    const QSize thumb(thumbWidth, thumbHeight);
    // The same condition as in withAutomaticCrop; the two must change together, or the estimate no
    // longer matches the work done.
    const bool attention = cropMode == CropMode::Attention && fitMode == FitMode::Crop && !job.cropR.isProper();
    const qint64 analysis =
        attention ? previewPeakBytes(job.fileName, {AttentionCrop::analysisSide, AttentionCrop::analysisSide}) : 0;
    const qint64 picture = cutBytes(job, target) + outputBytes(target, thumb);
    // The double-size picture is made while the gallery picture is still held.
    const qint64 doubled = hidpi ? cutBytes(job, 2 * target) + outputBytes(2 * target, 2 * thumb) : 0;
    // The crop analysis is over before the picture is decoded for cutting, so the two needs do not
    // add up and the larger one counts.
    return std::max(analysis, picture + doubled);
}

bool BatchResizer::writePicture(int index, const ResizeJob &given, const std::function<void(QImage &)> &hook,
                                QString *warning) const
{
    // Resolved once, so that the gallery picture and its double-size version are cut by the same
    // rectangle and the analysis is not repeated.
    const ResizeJob job = withAutomaticCrop(given);
    bool same = false;
    QString decodeWarning;
    QImage bitmap = galleryBitmap(job, {aspectWidth, aspectHeight}, same, decodeWarning);
    if (warning)
        *warning = decodeWarning;
    if (bitmap.isNull())
        return false;
    if (hook)
        hook(bitmap);
    if (same)
        copyFileAtomically(job.fileName, imageFileName(index), LinkAtName::Replace);
    else
        saveJpegOrThrow(imageFileName(index), bitmap, imageQuality);
    if (halfSize)
        saveJpegOrThrow(halfSizeFileName(imageFileName(index)), halfSizeBitmap(bitmap), imageQuality);
    if (makeThumbnails)
        writeThumbnail(thumbFileName(index), bitmap, {thumbWidth, thumbHeight});
    if (hidpi)
        writeDoubleSize(index, job, hook);
    return true;
}

bool BatchResizer::start(const QList<ResizeJob> &jobs)
{
    if (!m_workers.isEmpty())
        return false;
    QDir().mkpath(m_outputFolder + QStringLiteral("thumb"));
    m_count = 0;
    m_jobs = jobs;
    returnLargeBlocksToTheSystem();
    // m_jobs has to be filled first, as the cost function reads it. Kept pictures cost 0 because
    // they are not decoded. The old queue can be replaced here because no worker is left to use
    // it.
    m_queue = std::make_unique<PictureQueue>(int(m_jobs.size()), memoryBudget,
                                             [this](int i) { return isKept(i) ? 0 : galleryLoadBytes(m_jobs.at(i)); });
    m_stops.clear();
    for (int k = 0; k < m_threadCount; ++k) {
        m_stops.push_back(std::make_unique<std::atomic_bool>(false));
        const std::atomic_bool &stop = *m_stops.back();
        QThread *worker = QThread::create([this, &stop] { runWorker(stop); });
        connect(worker, &QThread::finished, this, [this, worker] { workerDone(worker); });
        m_workers.append(worker);
    }
    for (QThread *worker : m_workers)
        worker->start();
    return true;
}

void BatchResizer::abort()
{
    for (const auto &stop : m_stops)
        *stop = true;
}

// A job marked upToDate is kept whatever is on disk; otherwise skipResize must be on and the
// wanted files present.
bool BatchResizer::isKept(int index) const
{
    const bool present =
        QFile::exists(imageFileName(index)) && (!makeThumbnails || QFile::exists(thumbFileName(index)));
    return m_jobs.at(index).upToDate || (skipResize && present);
}

// On a worker: pictures from the queue one by one; the hook and the counting run on the owner's thread.
void BatchResizer::runWorker(const std::atomic_bool &stop)
{
    auto onOwnerThread = [this](const std::function<void()> &step) {
        // The caller must be on another thread than this object's, since a blocking queued call to
        // one's own thread would never return.
        QMetaObject::invokeMethod(this, step, Qt::BlockingQueuedConnection);
    };
    const std::function<void(QImage &)> hook = [&](QImage &bitmap) {
        if (croppedHook)
            onOwnerThread([&] { croppedHook(bitmap); });
    };
    while (const std::optional<PictureQueue::Turn> turn = m_queue->next(stop)) {
        const int i = turn->index;
        const bool keep = isKept(i);
        QString warning;
        const QString failure = keep ? QString() : failureOf(i, hook, warning);
        // Capturing the local texts by reference works because the worker waits here until the
        // step has run. The picture is counted after its warning and failure are signalled, and
        // the loop goes on after a failure.
        onOwnerThread([this, i, &failure, &warning] {
            if (!warning.isEmpty())
                emit pictureWarned(i, m_jobs.at(i).fileName, warning);
            if (!failure.isEmpty())
                emit pictureFailed(i, m_jobs.at(i).fileName, failure);
            pictureDone(i);
        });
    }
}

QString BatchResizer::failureOf(int index, const std::function<void(QImage &)> &hook, QString &warning) const
{
    const QString &fileName = m_jobs.at(index).fileName;
    try {
        if (writePicture(index, m_jobs.at(index), hook, &warning))
            return QString();
        return QFileInfo::exists(fileName) ? QStringLiteral("nothing is left of the picture when it is cut to the "
                                                            "gallery's proportions")
                                           : QStringLiteral("no such file");
    } catch (const ZelError &e) {
        // The signal carries the file name already; most errors start with it.
        const QString prefix = fileName + QStringLiteral(": ");
        // For a.jpg, the message "a.jpg: cannot read" becomes "cannot read".
        return e.message().startsWith(prefix) ? e.message().mid(prefix.size()) : e.message();
    }
}

// Kept and failed pictures are counted as well, so a run that is not stopped early reaches the
// list size.
void BatchResizer::pictureDone(int index)
{
    ++m_count;
    emit pictureWritten(index, m_count);
    if (m_count == m_jobs.size())
        emit allPicturesWritten();
}

// Runs on the owner's thread once the worker has finished; until the last one is removed here,
// start refuses a new run.
void BatchResizer::workerDone(QThread *worker)
{
    m_workers.removeOne(worker);
    worker->deleteLater();
    if (m_workers.isEmpty())
        emit workersFinished();
}
