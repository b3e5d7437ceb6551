/*
 * Makes missing thumbnails on two thread pools and stores them in the list's items on the loader's
 * own thread. Wanted items wait in a queue, while an idle walk goes backwards through the list;
 * dispatch fills free slots from the queue first. A worker hands its result to finish, which
 * applies it and dispatches again. One running count covers both pools, so the limit holds for
 * their sum. Stopping raises the generation, and results from an older one free their slot without
 * touching an item.
 */
#include "thumbnails/ThumbnailLoader.h"

#include "picturelist/PictureList.h"

#include <QThread>
#include <algorithm>

ThumbnailLoader::ThumbnailLoader(PictureList *list, QObject *parent)
    : QObject(parent), m_list(list), m_limit(std::max(1, QThread::idealThreadCount()))
{
    setDecodeLimit(m_limit);
}

// The wait is needed because running workers hold a pointer to this object and post their results
// to it.
ThumbnailLoader::~ThumbnailLoader()
{
    stop();
    // Results posted before this point die with this object's pending events.
    m_visiblePool.waitForDone();
    m_idlePool.waitForDone();
}

// Stopping drops results made for the old shape, but also the queue and the walk, so thumbnails
// must be requested again afterwards.
void ThumbnailLoader::setRequestShape(QSize box, bool smooth, bool exifRotation, const QImage &fallback)
{
    m_box = box;
    m_smooth = smooth;
    m_exifRotation = exifRotation;
    m_fallback = fallback;
    stop();
}

// A lower limit interrupts nothing: dispatch starts no new work until enough decodes have
// finished.
void ThumbnailLoader::setDecodeLimit(int decodes)
{
    m_limit = std::max(1, decodes);
    m_visiblePool.setMaxThreadCount(m_limit);
    m_idlePool.setMaxThreadCount(m_limit);
}

ThumbnailRequest ThumbnailLoader::requestFor(PictureItem *item) const
{
    return {m_generation, item, item->fileName, item->userAngle, m_exifRotation, m_box, m_smooth};
}

void ThumbnailLoader::requestVisible(const QList<PictureItem *> &items)
{
    QSet<PictureItem *> wanted(items.begin(), items.end());
    // A set loading flag means queued or running. This set tells them apart: with A and B queued
    // and C running, a request for B, C, D releases A, queues B and D, and skips C.
    QSet<PictureItem *> queued;
    for (PictureItem *item : m_visible) {
        if (wanted.contains(item))
            queued.insert(item);
        else
            item->loading = false;
    }
    m_visible.clear();
    for (PictureItem *item : items) {
        if (!item->thumbnail.isNull() || (item->loading && !queued.contains(item)))
            continue;
        item->loading = true;
        m_visible.push_back(item);
    }
    dispatch();
}

void ThumbnailLoader::requestFirst(PictureItem *item)
{
    if (!item->thumbnail.isNull() || m_runningItems.contains(item))
        return;
    m_visible.erase(std::remove(m_visible.begin(), m_visible.end(), item), m_visible.end());
    item->loading = true;
    m_visible.push_front(item);
    dispatch();
}

// Starts at the last picture; an empty list gives -1, which means no walk.
void ThumbnailLoader::startIdleWalk()
{
    m_walk = m_list->count() - 1;
    dispatch();
}

// Must run while the items still exist, because it clears their flags. m_running is kept, since
// the decodes already started still occupy their slots until finish counts them down.
void ThumbnailLoader::stop()
{
    ++m_generation;
    for (PictureItem *item : m_visible)
        item->loading = false;
    for (PictureItem *item : std::as_const(m_runningItems))
        item->loading = false;
    m_visible.clear();
    m_runningItems.clear();
    m_errors.clear();
    m_walk = -1;
}

// The count falls when finish runs from the event loop, so the caller has to return there between
// attempts.
bool ThumbnailLoader::canClose()
{
    stop();
    return m_running == 0;
}

bool ThumbnailLoader::isIdle() const
{
    return m_running == 0 && m_visible.empty() && m_walk < 0;
}

PictureItem *ThumbnailLoader::nextVisible()
{
    while (!m_visible.empty()) {
        PictureItem *item = m_visible.front();
        m_visible.pop_front();
        if (item->thumbnail.isNull())
            return item;
        // The item got its thumbnail while waiting, so just its flag is released.
        item->loading = false;
    }
    return nullptr;
}

PictureItem *ThumbnailLoader::nextIdle()
{
    while (m_walk >= 0) {
        PictureItem *item = m_list->itemAt(m_walk--);
        if (item && item->thumbnail.isNull() && !item->loading) {
            item->loading = true;
            return item;
        }
    }
    return nullptr;
}

void ThumbnailLoader::dispatch()
{
    while (m_running < m_limit) {
        if (PictureItem *item = nextVisible())
            start(item, Lane::Visible);
        else if (PictureItem *idle = nextIdle())
            start(idle, Lane::Idle);
        else
            break;
    }
}

void ThumbnailLoader::start(PictureItem *item, Lane lane)
{
    ++m_running;
    m_runningItems.insert(item);
    const ThumbnailRequest request = requestFor(item);
    const QImage fallback = m_fallback;
    // The priority stays with the pool's thread. Separate pools keep a visible decode off a thread
    // that was slowed down this way.
    const bool lowerPriority = lane == Lane::Idle && m_idleAtIdlePriority;
    QThreadPool &pool = lane == Lane::Visible ? m_visiblePool : m_idlePool;
    pool.start([this, request, fallback, lowerPriority] {
        if (lowerPriority)
            QThread::currentThread()->setPriority(QThread::IdlePriority);
        const MadeThumbnail made = makeThumbnail(request, fallback);
        // The queued call runs finish on this object's thread, so items and counters need no lock.
        QMetaObject::invokeMethod(
            this, [this, request, made] { finish(request, made); }, Qt::QueuedConnection);
    });
}

void ThumbnailLoader::finish(const ThumbnailRequest &request, const MadeThumbnail &made)
{
    // Counted before the generation check, because an outdated decode used a slot too; its item
    // may already be gone.
    --m_running;
    if (request.generation == m_generation) {
        PictureItem *item = request.item;
        // Must precede requestFirst below, which returns at once for an item still listed as
        // running.
        m_runningItems.remove(item);
        item->loading = false;
        if (item->thumbnail.isNull()) {
            if (item->fileName == request.fileName && item->userAngle == request.userAngle)
                apply(item, made);
            else
                requestFirst(item); // turned or pointed elsewhere while it was being read
        }
    }
    dispatch();
    if (isIdle())
        emit drained();
}

void ThumbnailLoader::apply(PictureItem *item, const MadeThumbnail &made)
{
    item->thumbnail = made.image;
    item->width = made.fullSize.width();
    item->height = made.fullSize.height();
    item->exifAngle = made.exifAngle;
    if (made.source == ThumbnailSource::Missing)
        item->notFound = true;
    if (made.source == ThumbnailSource::Unreadable)
        m_errors.insert(item, made.error);
    else
        m_errors.remove(item);
    emit thumbnailApplied(item);
}
