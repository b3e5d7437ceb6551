// Times the single-picture pipeline on real photographs: decode, rotate, resample the crop (read in
// place, as the gallery build does) to 720 x 270, encode. Prints two ratios measured in the same run: the box-average
// shrink against a pass that only sums every source byte, and our full JPEG decode against djpeg on the same file.
// Times are the best of several runs in processor time (user + system), which a busy shared machine disturbs least.
//   imaging_bench PHOTO.jpg...
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Resample.h"
#include "imaging/pixels/Transform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

constexpr int runCount = 7;
constexpr int targetW = 720;
constexpr int targetH = 270;

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double childrenCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Processor time, not wall time: the machine is shared, and other processes' load should not count.
// Work in this thread and work in child processes (djpeg) are both counted.
double bestMsOnce(const std::function<void()> &work)
{
    const double thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double children = childrenCpuMs();
    work();
    return cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread + childrenCpuMs() - children;
}

// The best of runCount timings in milliseconds: the least disturbed by other work on the machine.
double bestMs(const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runCount; ++i)
        best = std::min(best, bestMsOnce(work));
    return best;
}

// Reads every byte of the rectangle once and sums it: the floor any full pass over its pixels pays.
quint64 sumBytes(const QImage &image, const Rect &r)
{
    quint64 total = 0;
    const qsizetype n = qsizetype(rectWidth(r)) * 3;
    for (int y = r.top; y < r.bottom; ++y) {
        const uchar *row = image.constScanLine(y) + qsizetype(r.left) * 3;
        quint32 rowSum = 0;
        for (qsizetype i = 0; i < n; ++i)
            rowSum += row[i];
        total += rowSum;
    }
    return total;
}

// Best times of two pieces of work measured alternately, so that load from other processes on the
// machine falls on both alike.
std::pair<double, double> bestPairMs(const std::function<void()> &a, const std::function<void()> &b)
{
    double bestA = 1e300;
    double bestB = 1e300;
    for (int i = 0; i < runCount; ++i) {
        bestA = std::min(bestA, bestMsOnce(a));
        bestB = std::min(bestB, bestMsOnce(b));
    }
    return {bestA, bestB};
}

volatile quint64 gSink;

void benchPhoto(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("%s: cannot open\n", qPrintable(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    QImage decoded;
    const double decodeMs = bestMs([&] { decoded = loadPictureFile(path); });
    QImage rotated;
    const double rotateMs = bestMs([&] { rotated = rotateBitmap(decoded, 90); });
    rotated = QImage();
    const QSize crop = largestAspectSize(decoded.width(), decoded.height(), targetW, targetH);
    const Rect cropRect = rectFromPosSize((decoded.width() - crop.width()) / 2, (decoded.height() - crop.height()) / 2,
                                          crop.width(), crop.height());
    QImage small;
    const auto [resampleMs, sumMs] =
        bestPairMs([&] { small = resampleBitmapRect(decoded, cropRect, targetW, targetH); },
                   [&] { gSink = sumBytes(decoded, cropRect); });
    QByteArray jpeg;
    const double encodeMs = bestMs([&] { jpeg = encodeJpeg(small, 90); });
    const auto [ourDecodeMs, djpegMs] = bestPairMs(
        [&] { gSink = decodeJpeg(bytes, path).image.width(); },
        [&] {
            QProcess::execute(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path});
        });

    std::printf("%s: %dx%d (%.1f MP), crop %dx%d\n", qPrintable(QFileInfo(path).fileName()), decoded.width(),
                decoded.height(), decoded.width() * double(decoded.height()) / 1e6, crop.width(), crop.height());
    std::printf("  decode %.1f ms | rotate 90 %.1f ms | resample crop to %dx%d %.1f ms | encode q90 %.1f ms\n",
                decodeMs, rotateMs, targetW, targetH, resampleMs, encodeMs);
    std::printf("  box shrink / byte-sum pass = %.1f / %.1f ms = %.2f (goal <= 2.0)\n", resampleMs, sumMs,
                resampleMs / sumMs);
    std::printf("  our JPEG decode / djpeg = %.1f / %.1f ms = %.2f (goal <= 1.1)\n", ourDecodeMs, djpegMs,
                ourDecodeMs / djpegMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList photos = app.arguments().mid(1);
    if (photos.isEmpty()) {
        std::fprintf(stderr, "usage: imaging_bench PHOTO.jpg...\n");
        return 2;
    }
    for (const QString &photo : photos)
        benchPhoto(photo);
    return 0;
}
