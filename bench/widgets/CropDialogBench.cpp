// Times the crop dialog at its size of 840 x 609 on real photographs, with the budgets it is held to:
//   open    setCropImage on a 24 MP photo, show and paint                      <= 150 ms
//           (also after preload(), as the main window can ask when its selection changes)
//   next    a step to a picture already loaded ahead, to the painted frame     <= 30 ms
//   cold    a step to a picture not loaded ahead                               <= 0.4 x its full decode
//   drag    one mouse move of the crop and the repaint                         <= 8 ms
// The 24 MP photo is made from a real one: enlarged to 6000 x 4000 with mild noise, baseline JPEG at
// quality 92, so that its bytes per pixel resemble a camera file. Times are wall-clock milliseconds of
// the UI thread (what the user waits for); best and median of several runs, since other processes on
// a shared machine disturb single runs. The full decode of the same file is measured in the same run.
// Beside each full decode, a decode at 1/8 shows the floor of any DCT scaling: the whole entropy-coded
// scan is read whatever the scale.
//   crop_dialog_bench [PHOTO.jpg...]   (default: two mate-backgrounds photos, 5 MP baseline and 18 MP
//                                        progressive; the last one named is enlarged to the 24 MP one)

#include "base/HeadlessQt.h"
#include "crop/CropDialog.h"
#include "crop/CropEditor.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/ScaledLoad.h"
#include "imaging/pixels/Resample.h"
#include "picturelist/PictureList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <time.h>
#include <vector>

namespace {

constexpr int runCount = 7;

// Wall-clock times (what the user waits for) and the UI thread's processor time (what a busy shared
// machine disturbs least), best and median of the runs.
struct Times {
    double best = 0;
    double median = 0;
    double cpuBest = 0;
    double cpuMedian = 0;
};

struct Sample {
    double wall;
    double cpu;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Times summarize(std::vector<Sample> samples)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Sample &s : samples) {
        wall.push_back(s.wall);
        cpu.push_back(s.cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.front(), wall[wall.size() / 2], cpu.front(), cpu[cpu.size() / 2]};
}

Sample measure(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpu = threadCpuMs();
    timer.start();
    work();
    return {timer.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
}

Times timeRuns(const std::function<void()> &prepare, const std::function<void()> &work, int runs = runCount)
{
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        samples.push_back(measure(work));
    }
    return summarize(samples);
}

// A 6000 x 4000 baseline JPEG made from a real photo, with noise of about +-3 levels.
QString make24MegapixelPhoto(const QString &source, const QString &folder)
{
    const QImage big = resampleBitmap(loadPictureFile(source), 6000, 4000);
    QImage noisy = big;
    quint32 seed = 12345;
    for (int y = 0; y < noisy.height(); ++y) {
        uchar *px = noisy.scanLine(y);
        for (int i = 0; i < noisy.width() * 3; ++i) {
            seed = seed * 1664525u + 1013904223u;
            px[i] = uchar(std::clamp(int(px[i]) + int(seed >> 29) - 3, 0, 255));
        }
    }
    const QString path = folder + QStringLiteral("/photo-24mp.jpg");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeJpeg(noisy, 92)) < 0)
        return {};
    return path;
}

void paintNow(CropDialog &dialog)
{
    dialog.editor()->repaint();
}

// Shows the dialog and lets the platform expose its window: before that nothing is painted.
void showNow(CropDialog &dialog)
{
    dialog.show();
    while (!dialog.windowHandle()->isExposed())
        QApplication::processEvents();
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct Row {
    QString what;
    Times times;
    QString budget;
    bool ok;
};

void print(const std::vector<Row> &rows)
{
    std::printf("%-52s %18s %18s  %-30s\n", "measure", "wall best/median", "cpu best/median",
                "budget (on median wall)");
    for (const Row &r : rows)
        std::printf("%-52s %8.1f %9.1f %8.1f %9.1f  %-30s %s\n", qPrintable(r.what), r.times.best, r.times.median,
                    r.times.cpuBest, r.times.cpuMedian, qPrintable(r.budget),
                    r.budget.isEmpty() || r.budget.startsWith(u'(') ? ""
                    : r.ok                                          ? "ok"
                                                                    : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QApplication app(argc, argv);
    QStringList photos = app.arguments().mid(1);
    if (photos.isEmpty())
        photos = {QStringLiteral("/usr/share/backgrounds/mate/nature/Wood.jpg"),
                  QStringLiteral("/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg")};
    for (const QString &p : photos) {
        if (!QFileInfo::exists(p)) {
            std::fprintf(stderr, "crop_dialog_bench: %s is missing (Debian package mate-backgrounds, or name photos)\n",
                         qPrintable(p));
            return 1;
        }
    }
    QTemporaryDir dir;
    const QString big = make24MegapixelPhoto(photos.back(), dir.path());
    if (big.isEmpty()) {
        std::fprintf(stderr, "crop_dialog_bench: cannot write the 24 MP photo\n");
        return 1;
    }
    photos.append(big);
    PictureList list;
    list.setFilePaths(photos);
    std::vector<Row> rows;

    // Opening: a new dialog each run, so nothing is loaded ahead.
    std::unique_ptr<CropDialog> fresh;
    PictureItem *bigItem = list.itemAt(list.count() - 1);
    const Times open = timeRuns([&] { fresh = std::make_unique<CropDialog>(); },
                                [&] {
                                    fresh->setCropImage(bigItem);
                                    showNow(*fresh);
                                    paintNow(*fresh);
                                },
                                5);
    rows.push_back({QStringLiteral("open on the 24 MP photo"), open, QStringLiteral("150"), open.median <= 150});
    const Times openPreloaded = timeRuns(
        [&] {
            fresh = std::make_unique<CropDialog>();
            fresh->preload(bigItem);
            fresh->editor()->waitForPrefetch();
        },
        [&] {
            fresh->setCropImage(bigItem);
            showNow(*fresh);
            paintNow(*fresh);
        },
        5);
    fresh.reset();
    rows.push_back({QStringLiteral("open on the 24 MP photo, preloaded"), openPreloaded, QStringLiteral("150"),
                    openPreloaded.median <= 150});

    CropDialog dialog;
    dialog.setPictureList(&list);
    dialog.setAspect(640, 480);
    list.selection().setCurrentIndex(0);
    showNow(dialog);
    dialog.setCropImage(list.itemAt(0));
    const Times next = timeRuns([&] { dialog.editor()->waitForPrefetch(); },
                                [&] {
                                    dialog.step(1);
                                    paintNow(dialog);
                                },
                                3 * list.count());
    rows.push_back({QStringLiteral("next, loaded ahead"), next, QStringLiteral("30"), next.median <= 30});

    for (int i = 0; i < list.count(); ++i) {
        const QString file = list.itemAt(i)->fileName;
        const Times decode = timeRuns([] {}, [&] { loadPictureFile(file); }, 3);
        const QByteArray bytes = readPictureBytes(file);
        const Times eighth = timeRuns([] {}, [&] { decodeJpeg(bytes, file, 8, true); }, 3);
        // Step to picture i from its predecessor with nothing loaded ahead.
        const Times cold = timeRuns(
            [&] {
                list.selection().setCurrentIndex((i + list.count() - 1) % list.count());
                dialog.editor()->prefetch({});
                dialog.editor()->waitForPrefetch();
            },
            [&] {
                dialog.step(1);
                paintNow(dialog);
            },
            3);
        const QString name = QFileInfo(file).fileName();
        rows.push_back({QStringLiteral("full decode: %1").arg(name), decode, QString(), true});
        rows.push_back({QStringLiteral("  decode at 1/8: %1").arg(name), eighth,
                        QStringLiteral("(%1x cpu)").arg(eighth.cpuMedian / decode.cpuMedian, 0, 'f', 2), true});
        const double limit = 0.4 * decode.median;
        rows.push_back({QStringLiteral("next, not loaded ahead: %1").arg(name), cold,
                        QStringLiteral("%1 (%2x wall, %3x cpu)")
                            .arg(limit, 0, 'f', 1)
                            .arg(cold.median / decode.median, 0, 'f', 2)
                            .arg(cold.cpuMedian / decode.cpuMedian, 0, 'f', 2),
                        cold.median <= limit});
    }

    dialog.setAspect(16, 9);
    dialog.editor()->waitForPrefetch();
    CropEditor *editor = dialog.editor();
    const Rect r = editor->geometry().screenRect();
    const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    sendMouse(editor, QEvent::MouseButtonPress, from, Qt::LeftButton);
    std::vector<Sample> steps;
    for (int i = 1; i <= 200; ++i) {
        const QPoint at = from + QPoint(0, (i / 2) % 40 - 20);
        steps.push_back(measure([&] {
            sendMouse(editor, QEvent::MouseMove, at, Qt::LeftButton);
            editor->repaint();
        }));
    }
    sendMouse(editor, QEvent::MouseButtonRelease, from, Qt::NoButton);
    const Times drag = summarize(steps);
    rows.push_back({QStringLiteral("drag step at %1 x %2").arg(dialog.width()).arg(dialog.height()), drag,
                    QStringLiteral("8"), drag.median <= 8});
    print(rows);
    return std::all_of(rows.begin(), rows.end(), [](const Row &row) { return row.ok; }) ? 0 : 1;
}
