// Times the crop dialog at its size of 840 x 609 on real photographs, with the budgets it is held to:
//   open    setCropImage on a 24 MP photo, show and paint                      <= 150 ms
//   next    a step to a picture already loaded ahead, to the painted frame     <= 30 ms
//   cold    a step to a picture not loaded ahead                               <= 0.4 x its full decode
//   drag    one mouse move of the crop and the repaint                         <= 8 ms
// The 24 MP photo is made from a real one: enlarged to 6000 x 4000 with mild noise, baseline JPEG at
// quality 92, so that its bytes per pixel resemble a camera file. Times are wall-clock milliseconds of
// the UI thread (what the user waits for); best and median of several runs, since other processes on
// a shared machine disturb single runs. The full decode of the same file is measured in the same run.
//   crop_dialog_bench [PHOTO.jpg...]   (default: the mate-backgrounds elephants, 8 and 18 MP)

#include "base/HeadlessQt.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureFile.h"
#include "imaging/Resample.h"
#include "picturelist/PictureList.h"
#include "widgets/CropDialog.h"
#include "widgets/CropEditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 7;

struct Times {
    double best = 0;
    double median = 0;
};

Times summarize(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

Times timeRuns(const std::function<void()> &prepare, const std::function<void()> &work, int runs = kRuns)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        prepare();
        ms.push_back(elapsedMs(work));
    }
    return summarize(ms);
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
    std::printf("%-58s %9s %9s  %-26s %s\n", "measure", "best ms", "median", "budget", "");
    for (const Row &r : rows)
        std::printf("%-58s %9.1f %9.1f  %-26s %s\n", qPrintable(r.what), r.times.best, r.times.median,
                    qPrintable(r.budget), r.ok ? "ok" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QApplication app(argc, argv);
    QStringList photos = app.arguments().mid(1);
    if (photos.isEmpty())
        photos = {QStringLiteral("/usr/share/backgrounds/mate/abstract/Elephants_3840x2160.jpg"),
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
                                    fresh->show();
                                    paintNow(*fresh);
                                },
                                5);
    fresh.reset();
    rows.push_back({QStringLiteral("open on the 24 MP photo"), open, QStringLiteral("150"), open.median <= 150});

    CropDialog dialog;
    dialog.setPictureList(&list);
    dialog.setAspect(640, 480);
    list.setCurrentIndex(0);
    dialog.show();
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
        // Step to picture i from its predecessor with nothing loaded ahead.
        const Times cold = timeRuns(
            [&] {
                list.setCurrentIndex((i + list.count() - 1) % list.count());
                dialog.editor()->prefetch({});
                dialog.editor()->waitForPrefetch();
            },
            [&] {
                dialog.step(1);
                paintNow(dialog);
            },
            3);
        const QString name = QFileInfo(file).fileName();
        rows.push_back({QStringLiteral("full decode of %1").arg(name), decode, QString(), true});
        const double limit = 0.4 * decode.best;
        rows.push_back({QStringLiteral("next, not loaded ahead: %1").arg(name), cold,
                        QStringLiteral("0.4 x decode = %1 (%2x)").arg(limit, 0, 'f', 1).arg(cold.median / decode.best, 0, 'f', 2),
                        cold.median <= limit});
    }

    dialog.setAspect(16, 9);
    dialog.editor()->waitForPrefetch();
    CropEditor *editor = dialog.editor();
    const Rect r = editor->geometry().screenRect();
    const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    sendMouse(editor, QEvent::MouseButtonPress, from, Qt::LeftButton);
    std::vector<double> steps;
    for (int i = 1; i <= 200; ++i) {
        const QPoint at = from + QPoint(0, (i / 2) % 40 - 20);
        steps.push_back(elapsedMs([&] {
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
