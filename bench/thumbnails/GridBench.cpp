// grid_bench CORPUS WORKDIR: how the thumbnail grid feels on folders of 500 and 2000 photographs,
// each figure beside an anchor measured in the same run (see run-bench.sh). Not a test: it prints.
//   folder -> first frame with placeholders      anchor: listing and stat-ing the folder
//   visible page complete (ordinary, 16 MP)      anchor: djpeg -scale 1/8 of the same files, 2 processes
//   background thumbnails per second             anchor: djpeg -scale 1/8, 2 processes; 1 worker
//   longest UI-thread stall while loading and wheel-scrolling top to bottom, p99; a 1920x1080 repaint
//   memory: resident growth against the thumbnails' bytes

#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "picturelist/PictureList.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Resident memory of this process in KiB, parsed from the VmRSS line of the Linux status file:
// "VmRSS:   51200 kB" loses its six-character label, is trimmed and cut at the space, giving
// 51200. Returns 0 when no such line is found.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// A folder of n links cycling over the photos, named so that the folder order is the link order.
QString linkFolder(const QString &root, const QString &name, const QStringList &photos, int n)
{
    const QString folder = root + u'/' + name;
    // Whatever root/name held before is deleted, so links left by an earlier run cannot add to the
    // count.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The index wraps around the photos: with 3 of them, link 00004.jpg points to photos[1]. Five
    // zero-padded digits make name order equal number order. photos must not be empty because of
    // the remainder; main checks that first.
    for (int i = 0; i < n; ++i)
        QFile::link(photos[i % photos.size()], QStringLiteral("%1/%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
    return folder;
}

// Seconds for djpeg -scale 1/8 over the files with two processes at a time.
double djpegSeconds(const QStringList &files)
{
    QElapsedTimer t;
    t.start();
    // The paths go to xargs on its standard input, each ended by a NUL byte, so spaces and quotes
    // in a path stay intact.
    QProcess xargs;
    xargs.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("xargs -0 -n1 -P2 djpeg -scale 1/8 -outfile /dev/null")});
    xargs.waitForStarted();
    for (const QString &f : files)
        xargs.write(QFile::encodeName(f) + '\0');
    // xargs reads names until its input ends, so without this the wait below would not return. The
    // -1 lifts the default limit of 30 seconds, which a large set could exceed.
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    return ms(t) / 1000;
}

// Runs the event loop until the loader reports that it has drained. The idle test comes first
// because a loader that has already finished may not signal again, and nothing would then end the
// loop.
void waitDrained(ThumbnailGrid &grid)
{
    if (grid.loader().isIdle())
        return;
    QEventLoop loop;
    QObject::connect(&grid.loader(), &ThumbnailLoader::drained, &loop, &QEventLoop::quit);
    loop.exec();
}

// The items whose cells lie between the scroll position and the bottom of the viewport at the
// moment of the call. The index range is half-open: 8 to 20 gives items 8 through 19.
QList<PictureItem *> visibleItems(ThumbnailGrid &grid, PictureList &list)
{
    const auto [first, last] =
        grid.gridGeometry().indexRange(grid.position(), grid.position() + grid.viewport()->height());
    QList<PictureItem *> items;
    for (int i = first; i < last; ++i)
        items << list.itemAt(i);
    return items;
}

// Runs the event loop until the visible page has its thumbnails. The page is looked up again at
// each applied thumbnail, so a changed layout is followed. An empty page counts as done. The
// visible pictures must be decodable, since one whose thumbnail stays null keeps this waiting.
void waitVisible(ThumbnailGrid &grid, PictureList &list)
{
    const auto done = [&] {
        const QList<PictureItem *> items = visibleItems(grid, list);
        return std::all_of(items.begin(), items.end(), [](PictureItem *i) { return !i->thumbnail.isNull(); });
    };
    QEventLoop loop;
    QObject::connect(&grid.loader(), &ThumbnailLoader::thumbnailApplied, &loop, [&] {
        if (done())
            loop.quit();
    });
    if (!done())
        loop.exec();
}

// A picture list with a shown grid of its own, made anew for each measurement. The list is
// declared first because the grid is built with a pointer to it; members are destroyed in reverse
// order, so the list also outlives the grid.
struct Bench {
    PictureList list;
    ThumbnailGrid grid{&list};
    Bench(QSize size, int decodes, bool idlePriority)
    {
        grid.setOptions(mainWindowGridOptions());
        grid.loader().setDecodeLimit(decodes);
        grid.loader().setIdleWalkAtIdlePriority(idlePriority);
        grid.resize(size);
        grid.show();
        // Handles the events posted by showing the window, so that this work stays out of the
        // caller's timing.
        QCoreApplication::processEvents();
    }
};

void firstFrame(const QString &folder, int n)
{
    QElapsedTimer anchor;
    anchor.start();
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
    qint64 bytes = 0;
    // Asking for the sizes makes the anchor pay for the files' metadata and not only for their
    // names.
    for (const QFileInfo &e : entries)
        bytes += e.size();
    const double anchorMs = ms(anchor);
    Bench b({1000, 700}, 2, true);
    QElapsedTimer t;
    t.start();
    b.list.setFolder(folder);
    // repaint() paints before it returns, where update() would only schedule it, so the clock read
    // below covers the whole first frame.
    b.grid.viewport()->repaint();
    std::printf(
        "folder of %4d -> first frame with placeholders: %7.1f ms   (anchor: list and stat the folder %.1f ms)\n", n,
        ms(t), anchorMs);
    b.grid.canClose();
    waitDrained(b.grid);
}

void visiblePage(const QString &folder, const char *what)
{
    Bench b({1000, 700}, 2, true);
    QElapsedTimer t;
    t.start();
    b.list.setFolder(folder);
    const QList<PictureItem *> items = visibleItems(b.grid, b.list);
    waitVisible(b.grid, b.list);
    const double page = ms(t);
    b.grid.canClose();
    // The loader drains before the anchor runs; otherwise thumbnails for the rest of the folder
    // would compete with djpeg for the processor.
    waitDrained(b.grid);
    QStringList files;
    for (PictureItem *i : items)
        files << QFileInfo(i->fileName).canonicalFilePath();
    std::printf(
        "visible page (%d cells, %s) complete: %7.1f ms   (anchor: djpeg -scale 1/8 of them, 2 processes %.1f ms)\n",
        int(items.size()), what, page, djpegSeconds(files) * 1000);
}

// Pictures per second for the whole folder: 500 in 4 s gives 125. Pass thumbBytes and rssGrowth
// together or both null, because only thumbBytes is tested before both are written.
double backgroundRate(const QString &folder, int decodes, bool idlePriority, qint64 *thumbBytes, qint64 *rssGrowth)
{
    Bench b({1000, 700}, decodes, idlePriority);
    b.list.setFolder(folder);
    QCoreApplication::processEvents();
    // Read after the folder is set, so that memory taken by listing it is not counted as growth.
    const qint64 before = residentKiB();
    QElapsedTimer t;
    t.start();
    waitDrained(b.grid);
    const double seconds = ms(t) / 1000;
    if (thumbBytes) {
        *thumbBytes = 0;
        for (int i = 0; i < b.list.count(); ++i)
            *thumbBytes += b.list.itemAt(i)->thumbnail.sizeInBytes();
        *rssGrowth = (residentKiB() - before) * 1024;
    }
    return b.list.count() / seconds;
}

void stallsWhileScrolling(const QString &folder)
{
    Bench b({1000, 700}, 2, true);
    // A probe that wants to run every millisecond: how late it runs is how long the UI thread was busy.
    std::vector<double> stalls;
    QElapsedTimer since;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    // The first tick only starts the clock. Each later one records the time since the previous
    // tick less the 1 ms interval, so a gap of 17.5 ms counts as a stall of 16.5 ms; an early tick
    // counts as 0.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (since.isValid())
            stalls.push_back(std::max(0.0, ms(since) - 1));
        since.start();
    });
    b.list.setFolder(folder);
    probe.start();
    QEventLoop loop;
    QTimer wheel;
    wheel.setInterval(16);
    // About 60 times a second, sends one wheel notch down (-120) and repaints at once, so the
    // painting counts towards the stalls. The end is tested before scrolling, so a folder that
    // fits the viewport stops at the first tick.
    QObject::connect(&wheel, &QTimer::timeout, [&] {
        if (b.grid.position() >= b.grid.verticalScrollBar()->maximum()) {
            loop.quit();
            return;
        }
        QWheelEvent e(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(b.grid.viewport(), &e);
        b.grid.viewport()->repaint();
    });
    wheel.start();
    loop.exec();
    probe.stop();
    std::sort(stalls.begin(), stalls.end());
    // The index is rounded down: 101 sorted probes give 99, the second largest. No probes give 0.
    const double p99 = stalls.empty() ? 0 : stalls[size_t(double(stalls.size() - 1) * 0.99)];
    std::printf("UI-thread stall while loading and wheel-scrolling %d items (repainting each step): longest %.1f ms, "
                "p99 %.2f ms (%zu probes)\n",
                b.list.count(), stalls.empty() ? 0 : stalls.back(), p99, stalls.size());
    b.grid.canClose();
    waitDrained(b.grid);
}

void fullRepaint(const QString &folder)
{
    Bench b({1920, 1080}, 2, true);
    b.list.setFolder(folder);
    // Placeholders must be gone before timing, so that the repaints draw real thumbnails. The one
    // untimed repaint that follows keeps first-use costs out of the average.
    waitVisible(b.grid, b.list);
    b.grid.viewport()->repaint();
    QElapsedTimer t;
    t.start();
    const int runs = 30;
    for (int i = 0; i < runs; ++i)
        b.grid.viewport()->repaint();
    std::printf("full 1920x1080 repaint (%d cells, captions on): %.2f ms\n", int(visibleItems(b.grid, b.list).size()),
                ms(t) / runs);
    b.grid.canClose();
    waitDrained(b.grid);
}

// The .jpg files in name order whose pixel count lies within both limits, inclusive. The product
// is taken in 64 bits so that huge dimensions cannot overflow an int.
QStringList photosOf(const QString &folder, int minPixels, int maxPixels)
{
    QStringList out;
    for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        const QSize s = jpegSize(readPictureBytes(f.filePath()), f.filePath());
        if (qint64(s.width()) * s.height() >= minPixels && qint64(s.width()) * s.height() <= maxPixels)
            out << f.filePath();
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grid_bench CORPUS WORKDIR\n");
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[2]);
    // The limit of 1 << 30 pixels, about 1074 MP, in effect admits any photograph.
    const QStringList ordinary = photosOf(corpus + QStringLiteral("/orig"), 0, 1 << 30);
    const QStringList mp16 = photosOf(corpus + QStringLiteral("/large"), 15000000, 17500000);
    if (ordinary.isEmpty() || mp16.isEmpty()) {
        std::fprintf(stderr, "grid_bench: no photographs in %s\n", qPrintable(corpus));
        return 1;
    }
    std::printf("%lld ordinary photographs (1.3 to 13 MP), %lld of 16 MP (upscaled); %d cores\n",
                qlonglong(ordinary.size()), qlonglong(mp16.size()), QThread::idealThreadCount());
    const QString f500 = linkFolder(work, QStringLiteral("500"), ordinary, 500);
    const QString f2000 = linkFolder(work, QStringLiteral("2000"), ordinary, 2000);
    const QString f16 = linkFolder(work, QStringLiteral("16mp"), mp16, 40);

    // Warm the page cache: every file once.
    djpegSeconds(ordinary + mp16);
    firstFrame(f500, 500);
    firstFrame(f2000, 2000);
    visiblePage(f500, "ordinary photographs");
    visiblePage(f16, "16 MP");

    QStringList files500;
    for (const QFileInfo &f : QDir(f500).entryInfoList(QDir::Files))
        files500 << f.canonicalFilePath();
    // Images per second, with repeated photos decoded each time they occur: 20 s for the 500 gives
    // 25.
    const double djpeg = 500 / djpegSeconds(files500);
    const double one = backgroundRate(f500, 1, false, nullptr, nullptr);
    qint64 thumbBytes = 0, growth = 0;
    const double two = backgroundRate(f500, 2, false, &thumbBytes, &growth);
    const double twoIdle = backgroundRate(f500, 2, true, nullptr, nullptr);
    std::printf("background thumbnails/s (500): 2 workers %.1f, at idle priority %.1f   (anchor: djpeg -scale 1/8 "
                "x2 %.1f/s -> %.2f x; 1 worker %.1f/s -> %.2f x)\n",
                two, twoIdle, djpeg, two / djpeg, one, two / one);
    // The goal allows a tenth over the thumbnails' own bytes plus 16 MB: 40 MB of thumbnails may
    // grow the process by 60 MB. It is only printed and does not affect the exit status.
    std::printf("memory (500): resident growth %.1f MB for %.1f MB of thumbnails (goal <= %.1f MB)\n",
                growth / 1048576.0, thumbBytes / 1048576.0, (1.1 * thumbBytes + 16 * 1048576.0) / 1048576.0);

    stallsWhileScrolling(f2000);
    fullRepaint(f500);
    return 0;
}
