/*
 * Checks when a preview cache loads a picture and when it answers from what it holds. The cache is
 * given a loader that makes blank previews and counts its calls per file name, so the tests
 * compare counts and need no real pictures. Previews are asked for directly or prefetched, and
 * waitForLoads comes before a count is read wherever a prefetch could still be running.
 */
#include "crop/PreviewCache.h"
#include "base/ZelError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace {

// A loader that makes previews without files and counts its loads per name, on any thread.
class CountingLoader {
public:
    PreviewCache::Loader loader()
    {
        // The function keeps a pointer to this object, so the counter must outlive the cache; the
        // tests declare it first for that reason.
        return [this](const PreviewRequest &r) {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                // Counted before the name is looked at, so a load that ends in an error counts
                // too.
                ++m_loads[r.fileName];
            }
            if (r.fileName.startsWith(u"broken"))
                throw ZelError(r.fileName + QStringLiteral(": JPEG header: not a JPEG file"));
            // A preview reduced four times, as large as the box asks.
            PicturePreview p;
            // The box is a quarter of the full size: a box of 200 x 150 reports a picture of 800 x
            // 600.
            p.fullSize = r.box * 4;
            p.denominator = 4;
            p.picture = QImage(r.box, QImage::Format_BGR888);
            return p;
        };
    }
    int loads(const QString &name)
    {
        // Loads may still be counting on another thread. A name that was not loaded yields 0.
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_loads[name];
    }

private:
    std::mutex m_mutex;
    std::map<QString, int> m_loads;
};

PreviewRequest request(const QString &name, QSize box = {200, 150})
{
    return {name, 0, true, box};
}

} // namespace

TEST(PreviewCache, PrefetchedPicturesAreNotLoadedAgain)
{
    CountingLoader counter;
    PreviewCache cache(counter.loader());
    cache.preview(request("b.jpg"));
    cache.prefetch({request("a.jpg"), request("c.jpg")});
    EXPECT_EQ(cache.preview(request("c.jpg")).fullSize, QSize(800, 600));
    cache.preview(request("b.jpg"));
    cache.waitForLoads();
    EXPECT_EQ(counter.loads("a.jpg"), 1);
    EXPECT_EQ(counter.loads("b.jpg"), 1) << "the picture handed out before stays held";
    EXPECT_EQ(counter.loads("c.jpg"), 1);
}

TEST(PreviewCache, LoadsAgainWhatItNoLongerHoldsOrCannotServe)
{
    CountingLoader counter;
    PreviewCache cache(counter.loader());
    cache.preview(request("b.jpg"));
    cache.prefetch({request("a.jpg")});
    cache.prefetch({request("c.jpg")});
    cache.waitForLoads();
    // The first prefetch may or may not have got as far as loading this picture before the second
    // replaced it, so the checks count from here and not from zero.
    const int before = counter.loads("a.jpg");
    cache.preview(request("a.jpg"));
    EXPECT_EQ(counter.loads("a.jpg"), before + 1) << "dropped by the second prefetch";

    cache.preview(request("a.jpg", {400, 300}));
    EXPECT_EQ(counter.loads("a.jpg"), before + 2) << "a larger box than the held reduction covers";
    // 300 x 200 fits within the 400 x 300 preview loaded just before.
    cache.preview(request("a.jpg", {300, 200}));
    EXPECT_EQ(counter.loads("a.jpg"), before + 2) << "a smaller one is served from it";
}

TEST(PreviewCache, AFileChangedOnDiskIsLoadedAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    CountingLoader counter;
    PreviewCache cache(counter.loader());
    cache.preview(request(path));
    cache.preview(request(path));
    EXPECT_EQ(counter.loads(path), 1);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Nothing is appended, so only the modification time differs. Moving it 60 seconds ahead keeps
    // the change visible even where file times are coarse.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    cache.preview(request(path));
    EXPECT_EQ(counter.loads(path), 2);
}

TEST(PreviewCache, ErrorsOfAPrefetchReachWhoAsksForThePicture)
{
    CountingLoader counter;
    PreviewCache cache(counter.loader());
    cache.prefetch({request("broken.jpg")});
    EXPECT_THROW(cache.preview(request("broken.jpg")), ZelError);
}
