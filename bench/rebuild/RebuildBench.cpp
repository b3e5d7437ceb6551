// Times, through the build class that both front ends drive, a full build of a photo folder, a
// rebuild with nothing changed and a rebuild after one picture's crop changed, best of ROUNDS each,
// and prints how many pictures each wrote and the rebuilds' share of the full build.
//   rebuild_bench PHOTO_FOLDER OUT_FOLDER [ROUNDS]
// The gallery is the one bench/gallery/run times: 720x270 pictures with 112x44 thumbnails at JPEG
// quality 80, two workers.
#include "base/HeadlessQt.h"
#include "build/GalleryBuild.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>

namespace {

struct Phase {
    const char *name;
    double best = 1e30;
    int written = 0;
};

// A crop that fits the picture in any orientation: the top left corner, half the short side wide.
Rect smallerCrop(const QString &fileName)
{
    const QSize size = QImageReader(fileName).size();
    const int side = std::min(size.width(), size.height()) / 2;
    return {0, 0, side, std::max(1, side * 270 / 720)};
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: rebuild_bench PHOTO_FOLDER OUT_FOLDER [ROUNDS]\n");
        return 2;
    }
    const QDir photos(args[1]);
    const QString out = QDir(args[2]).absolutePath();
    const int rounds = std::max(1, args.value(3, QStringLiteral("3")).toInt());

    GallerySettings settings;
    settings.imageWidth = 720;
    settings.imageHeight = 270;
    settings.thumbWidth = 112;
    settings.thumbHeight = 44;
    settings.imageQuality = 80;
    QList<ResizeJob> jobs;
    for (const QString &name : photos.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        jobs.append({photos.filePath(name), 0, {}});
        settings.pictureLines.append(photos.filePath(name) + QChar(0x19));
    }
    if (jobs.isEmpty()) {
        std::fprintf(stderr, "rebuild_bench: no .jpg in %s\n", qPrintable(args[1]));
        return 1;
    }
    GalleryWriter writer(settings);
    writer.setRscFolder(QStringLiteral(ZEL_RSC_DIR));
    BatchResizer resize;
    resize.setThreadCount(2);
    GalleryBuild build(settings, writer, resize);
    if (!writer.parseScript()) {
        std::fprintf(stderr, "rebuild_bench: the plug-in script in %s is missing\n", ZEL_RSC_DIR);
        return 1;
    }

    const auto run = [&](Phase &phase, const QList<ResizeJob> &recipe) {
        QEventLoop loop;
        bool pageWritten = false;
        double seconds = 0;
        const QMetaObject::Connection ended =
            QObject::connect(&build, &GalleryBuild::finished, &loop, [&](bool written, double s) {
                pageWritten = written;
                seconds = s;
                loop.quit();
            });
        QString message;
        if (build.start(out, recipe, BuildOptions(), message))
            loop.exec();
        QObject::disconnect(ended);
        if (!pageWritten) {
            std::fprintf(stderr, "rebuild_bench: %s failed %s\n", phase.name, qPrintable(message));
            std::exit(1);
        }
        phase.best = std::min(phase.best, seconds);
        phase.written = int(recipe.size()) - build.upToDateCount();
    };
    QList<ResizeJob> cropped = jobs;
    cropped[0].cropR = smallerCrop(jobs[0].fileName);
    Phase full{"full build"}, unchanged{"nothing changed"}, oneCrop{"one crop changed"};
    for (int round = 0; round < rounds; ++round) {
        QDir(out).removeRecursively();
        run(full, jobs);
        run(unchanged, jobs);
        run(oneCrop, cropped);
    }

    std::printf("rebuilds of %lld photos from %s, 720x270 + 112x44 thumbnails, q80, 2 workers, best of %d\n",
                static_cast<long long>(jobs.size()), qPrintable(args[1]), rounds);
    for (const Phase *phase : {&full, &unchanged, &oneCrop}) {
        std::printf("  %-17s %8.3f s  %3d pictures written", phase->name, phase->best, phase->written);
        if (phase != &full)
            std::printf("  %5.1f %% of the full build", 100 * phase->best / full.best);
        std::printf("%s\n", phase == &unchanged ? "   (goal <= 5 %)" : "");
    }
    return 0;
}
