#pragma once
// Background thumbnail loading for the items of a picture list.
//
// The queue lives on the UI thread; decoding runs on two thread pools that together run at most one
// decode per core (setDecodeLimit). Visible items come first, the items of the latest scroll position
// ahead of all others; when none wait, the idle walk takes the list from the last item to the first
// on threads of idle priority, so builds and the user interface never wait for it.
//
// Workers get requests as values (ThumbnailRequest) and never touch items. A result is applied on
// the UI thread only when the loader's generation (bumped by stop, so whenever the list is cleared), the item's
// file name and its user angle still match; otherwise it is dropped and, when the item still has no
// thumbnail, asked for again. An item's `loading` mark says that a request for it is queued or
// running; it is cleared whenever that request ends, is dropped or is forgotten by stop, so an item
// whose thumbnail is discarded later is loaded again like any other.
//
// Called on the UI thread only. The destructor waits for the decodes that are running.

#include "picturelist/PictureItem.h"
#include "thumbnails/MakeThumbnail.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <deque>

class PictureList;

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(PictureList *list, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // What every request carries. Changing them stops all work; the caller drops the thumbnails
    // made before.
    void setRequestShape(QSize box, bool smooth, bool exifRotation, const QImage &fallback);
    // Decodes at once, in both pools together; at least 1. Default: one per core.
    void setDecodeLimit(int decodes);
    // Whether the idle walk's threads run at idle priority (default) or like the visible ones.
    void setIdleWalkAtIdlePriority(bool idle) { m_idleAtIdlePriority = idle; }

    // Replaces the visible requests by these items (in this order) that have no thumbnail; earlier
    // visible requests for other items are dropped and left to the idle walk.
    void requestVisible(const QList<PictureItem *> &items);
    // One item ahead of everything else (a cell that must be redrawn).
    void requestFirst(PictureItem *item);
    // Walks the whole list from the last item to the first, loading what has no thumbnail.
    void startIdleWalk();
    // Drops every request and forgets the results still on their way.
    void stop();
    // stop(), then true when no decode is running any more.
    bool canClose();

    bool isIdle() const;
    // Why the item's file could not be read, or nothing.
    QString readError(const PictureItem *item) const { return m_errors.value(item); }
    quint64 generation() const { return m_generation; }

signals:
    void thumbnailApplied(PictureItem *item);
    // Nothing is queued or running any more.
    void drained();

private:
    enum class Lane { Visible, Idle };

    ThumbnailRequest requestFor(PictureItem *item) const;
    PictureItem *nextVisible();
    PictureItem *nextIdle();
    void dispatch();
    void start(PictureItem *item, Lane lane);
    void finish(const ThumbnailRequest &request, const MadeThumbnail &made);
    void apply(PictureItem *item, const MadeThumbnail &made);

    PictureList *m_list;
    QSize m_box{180, 160};
    bool m_smooth = false;
    bool m_exifRotation = true;
    QImage m_fallback;
    quint64 m_generation = 1;
    std::deque<PictureItem *> m_visible;
    int m_walk = -1; // the next list position of the idle walk; -1 when it is not walking
    int m_running = 0;
    int m_limit;
    bool m_idleAtIdlePriority = true;
    QSet<PictureItem *> m_runningItems; // of the current generation
    QHash<const PictureItem *, QString> m_errors;
    QThreadPool m_visiblePool;
    QThreadPool m_idlePool;
};
