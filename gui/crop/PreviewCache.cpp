/*
 * Keeps loaded or loading previews as entries, each holding a shared future, so a finished load
 * and one still under way are read alike. preview() takes from the entries or loads at once and
 * notes the request as current; prefetch() drops what is neither current nor wanted and queues
 * what is missing. An entry matches by picture and file stamp, while its size is checked only when
 * it is handed out.
 */
#include "crop/PreviewCache.h"

#include <QFileInfo>
#include <algorithm>

namespace {

bool samePicture(const PreviewRequest &a, const PreviewRequest &b)
{
    // The box is left out, so that a request for a larger one finds the smaller preview and
    // preview() can replace it.
    return a.fileName == b.fileName && a.userAngle == b.userAngle && a.exifRotation == b.exifRotation;
}

} // namespace

PreviewCache::PreviewCache(Loader loader) : m_loader(std::move(loader))
{
    m_pool.setMaxThreadCount(1);
}

PreviewCache::~PreviewCache()
{
    // Flagging first lets queued loads end without loading, so the wait is only for the one
    // already running.
    for (Entry &e : m_entries)
        *e.abandoned = true;
    m_pool.waitForDone();
}

PreviewCache::FileStamp PreviewCache::stampOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() ? FileStamp{info.lastModified(), info.size()} : FileStamp{};
}

std::vector<PreviewCache::Entry>::iterator PreviewCache::find(const PreviewRequest &request, const FileStamp &stamp)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry &e) { return samePicture(e.request, request) && e.stamp == stamp; });
}

PicturePreview PreviewCache::preview(const PreviewRequest &request)
{
    const FileStamp stamp = stampOf(request.fileName);
    auto it = find(request, stamp);
    if (it != m_entries.end()) {
        // Waits if the worker is not done, and rethrows a failed load's error before m_current
        // changes.
        PicturePreview held = it->result.get();
        if (previewCovers(held, request.box)) {
            m_current = request;
            return held;
        }
        m_entries.erase(it);
    }
    PicturePreview loaded = m_loader(request);
    std::promise<PicturePreview> done;
    done.set_value(loaded);
    m_entries.push_back({request, stamp, done.get_future().share(), std::make_shared<std::atomic_bool>(false)});
    m_current = request;
    return loaded;
}

void PreviewCache::prefetch(const QVector<PreviewRequest> &requests)
{
    // The current picture comes first, so it is kept even if not asked for; the loading loop below
    // starts after it.
    std::vector<std::pair<PreviewRequest, FileStamp>> keep{{m_current, stampOf(m_current.fileName)}};
    for (const PreviewRequest &r : requests)
        keep.emplace_back(r, stampOf(r.fileName));
    const auto wanted = [&](const Entry &e) {
        return std::any_of(keep.begin(), keep.end(),
                           [&](const auto &k) { return samePicture(e.request, k.first) && e.stamp == k.second; });
    };
    // A partition rather than a remove_if, because the unwanted entries must stay intact for their
    // flags to be set.
    const auto unwanted = std::stable_partition(m_entries.begin(), m_entries.end(), wanted);
    for (auto it = unwanted; it != m_entries.end(); ++it)
        *it->abandoned = true;
    m_entries.erase(unwanted, m_entries.end());
    for (auto k = keep.begin() + 1; k != keep.end(); ++k) {
        // Entries added in this loop are found too, so a picture requested twice is loaded once.
        if (find(k->first, k->second) == m_entries.end())
            m_entries.push_back(load(k->first, k->second));
    }
}

PreviewCache::Entry PreviewCache::load(const PreviewRequest &request, const FileStamp &stamp)
{
    auto done = std::make_shared<std::promise<PicturePreview>>();
    auto abandoned = std::make_shared<std::atomic_bool>(false);
    Entry entry{request, stamp, done->get_future().share(), abandoned};
    // The task owns copies of all it uses, so its entry may be dropped while it is queued or
    // running.
    m_pool.start([done, abandoned, request, loader = m_loader] {
        if (*abandoned) {
            done->set_value({});
            return;
        }
        try {
            done->set_value(loader(request));
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    return entry;
}

void PreviewCache::waitForLoads()
{
    m_pool.waitForDone();
}
