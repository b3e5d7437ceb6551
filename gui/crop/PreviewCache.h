#pragma once
// Previews of the pictures around the one being edited, loaded ahead so that stepping to the
// previous or next picture shows it at once. The cache keeps the preview last handed out and those
// last asked to be prefetched, drops the others and abandons queued loads nobody wants any more.
// A file changed on disk (time or size) since its preview was loaded is loaded again.
//
// Thread contract: called on the UI thread only. Prefetches run on the cache's own pool of one
// worker thread, which touches only the loads' own buffers; the destructor waits for a load under
// way. preview() is the synchronous twin: it waits for a load of the same picture already under way
// or loads on the calling thread. Load errors (ZelError) reach the caller of preview().

#include "imaging/loading/PicturePreview.h"

#include <QDateTime>
#include <QThreadPool>
#include <QVector>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class PreviewCache {
public:
    using Loader = std::function<PicturePreview(const PreviewRequest &)>;

    // The loader runs on the worker as well as on the calling thread.
    explicit PreviewCache(Loader loader = loadPicturePreview);
    ~PreviewCache();
    PreviewCache(const PreviewCache &) = delete;
    PreviewCache &operator=(const PreviewCache &) = delete;

    // The preview of the request's picture, large enough for its box.
    PicturePreview preview(const PreviewRequest &request);
    // Keeps these previews (loading those not held yet on the worker) and the one last handed out;
    // drops the rest.
    void prefetch(const QVector<PreviewRequest> &requests);
    // Blocks until no prefetch is queued or under way.
    void waitForLoads();

private:
    struct FileStamp {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp &o) const { return modified == o.modified && size == o.size; }
    };
    struct Entry {
        PreviewRequest request;
        FileStamp stamp;
        std::shared_future<PicturePreview> result;
        std::shared_ptr<std::atomic_bool> abandoned;
    };

    static FileStamp stampOf(const QString &fileName);
    std::vector<Entry>::iterator find(const PreviewRequest &request, const FileStamp &stamp);
    Entry load(const PreviewRequest &request, const FileStamp &stamp);

    Loader m_loader;
    std::vector<Entry> m_entries;
    PreviewRequest m_current;
    QThreadPool m_pool;
};
