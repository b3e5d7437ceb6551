#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "PictureInputs.h"
#include "appshell/FactorySettings.h"
#include "ProgressReporter.h"
#include "appshell/GalleryBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace {

// Real photographs installed by the setup script, for the demo gallery.
const QString DemoPhotoFolder = QStringLiteral("/usr/share/backgrounds/mate/nature");

QStringList DemoInputs(QString &error)
{
    if (!QDir(DemoPhotoFolder).exists()) {
        error = QStringLiteral("no INPUT given and the demo photos (%1) are not installed; run scripts/setup").arg(DemoPhotoFolder);
        return {};
    }
    return {DemoPhotoFolder};
}

void AddBuildOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Builds a gallery folder from a .zel project, folders and picture files.\n"
        "Without INPUT it builds the demo gallery from the installed demo photos."));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Project (.zel), folder or picture file."), QStringLiteral("[INPUT...]"));
    AddDesignOptions(parser);
    parser.addOptions({
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Output folder (default: gallery, or zel-demo-gallery for the demo)."), QStringLiteral("DIR")},
        {QStringLiteral("watermark"), QStringLiteral("Draw TEXT into the bottom right corner of every picture."), QStringLiteral("TEXT")},
        {QStringLiteral("threads"), QStringLiteral("Number of resize workers, 1 to 16 (default: processor count, at least 2)."), QStringLiteral("N")},
        {QStringLiteral("skip-existing"), QStringLiteral("Keep picture files that already exist in the output folder.")},
        {QStringLiteral("fast"), QStringLiteral("Decode JPEGs at a reduced scale where the picture is large enough: several times faster, slightly softer.")},
        {QStringLiteral("quiet"), QStringLiteral("Print nothing but errors and the page written.")},
    });
}

bool ThreadCount(const QCommandLineParser &parser, int &threads, QString &error)
{
    threads = std::clamp(QThread::idealThreadCount(), 2, 16);
    if (!parser.isSet(QStringLiteral("threads")))
        return true;
    bool ok = false;
    threads = parser.value(QStringLiteral("threads")).toInt(&ok);
    if (ok && threads >= 1 && threads <= 16)
        return true;
    error = QStringLiteral("option --threads: a whole number from 1 to 16 expected, got '%1'").arg(parser.value(QStringLiteral("threads")));
    return false;
}

QList<TResizeJob> JobsOf(const TCustomImgLS &list)
{
    QList<TResizeJob> jobs;
    for (int i = 0; i < list.Count(); ++i) {
        const PThumbInfo item = list.IdToPInfo(i);
        jobs.append({item->FileName, item->UserAngle, item->CropR});
    }
    return jobs;
}

TBuildOptions BuildOptionsOf(const QCommandLineParser &parser)
{
    TBuildOptions options;
    options.SkipResize = parser.isSet(QStringLiteral("skip-existing"));
    options.FastDecode = parser.isSet(QStringLiteral("fast"));
    options.Watermark = parser.isSet(QStringLiteral("watermark"));
    options.WatermarkText = parser.value(QStringLiteral("watermark"));
    options.WatermarkFont.font = QFont(QStringLiteral("Noto Sans CJK JP"));
    options.WatermarkFont.font.setPixelSize(18);
    options.WatermarkFont.color = clWhite;
    return options;
}

// Runs the build to its end; the exit code is 0 only when every picture and the page were written.
int RunToEnd(TGalleryBuild &build, const QString &folder, const QList<TResizeJob> &jobs, const TBuildOptions &options, bool quiet)
{
    ProgressReporter progress(quiet);
    bool failed = false;
    QString page;
    QObject::connect(&build, &TGalleryBuild::Progress, [&](int count, int total, const QString &text) { progress.Show(count, total, text); });
    QObject::connect(&build, &TGalleryBuild::PictureFailed, [&](const QString &file, const QString &reason) {
        progress.Finish();
        PrintError(QStringLiteral("error: %1: %2\n").arg(file, reason));
        failed = true;
    });
    QObject::connect(&build, &TGalleryBuild::PageMade, [&](const QString &pageFile, const QString &message) {
        page = pageFile;
        if (!message.isEmpty())
            PrintError(QStringLiteral("error: %1\n").arg(QString(message).replace(u'\r', u'\n')));
    });
    QObject::connect(&build, &TGalleryBuild::Finished, [&](bool, double seconds) {
        progress.Finish();
        if (!quiet)
            PrintError(QStringLiteral("Lap :%1秒\n").arg(seconds, 0, 'f', 2));
        QCoreApplication::exit();
    });
    QString message;
    if (!build.Start(folder, jobs, options, message)) {
        PrintError(QStringLiteral("error: %1\n").arg(message.replace(u'\r', u' ')));
        return 1;
    }
    QCoreApplication::exec();
    if (page.isEmpty()) {
        PrintError(QStringLiteral("error: the gallery is incomplete: no page was written\n"));
        return 1;
    }
    PrintOut(QStringLiteral("%1\n").arg(page));
    return failed ? 1 : 0;
}

} // namespace

int RunBuild(const QStringList &arguments)
{
    QCommandLineParser parser;
    AddBuildOptions(parser);
    if (const int done = ParseCommandLine(parser, QStringLiteral("build"), arguments, 0, -1); done >= 0)
        return done;

    TComZelCSS1 zel;
    TCustomImgLS list;
    QString error;
    QStringList inputs = parser.positionalArguments();
    const bool demo = inputs.isEmpty();
    if (demo)
        inputs = DemoInputs(error);
    int threads = 0;
    if (!error.isEmpty() || !LoadFactorySettings(zel, ResourceFolder(), error) || !GatherInputs(inputs, zel, list, error) ||
        !ApplyDesignOptions(parser, zel, error) || !ThreadCount(parser, threads, error)) {
        PrintError(QStringLiteral("zelgallery build: %1\n").arg(error));
        return 1;
    }
    QString folder = parser.value(QStringLiteral("output"));
    if (folder.isEmpty())
        folder = demo ? QStringLiteral("zel-demo-gallery") : QStringLiteral("gallery");

    TXEResizeCompo resize;
    resize.SetThreadNum(threads);
    TGalleryBuild build(zel, resize);
    return RunToEnd(build, QDir(folder).absolutePath(), JobsOf(list), BuildOptionsOf(parser), parser.isSet(QStringLiteral("quiet")));
}
