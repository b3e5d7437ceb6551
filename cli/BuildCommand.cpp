#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "PictureInputs.h"
#include "ProgressReporter.h"
#include "appshell/FactorySettings.h"
#include "appshell/GalleryBuild.h"
#include "base/ZelError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>

namespace {

// Real photographs installed by the setup script, for the demo gallery.
const QString demoPhotoFolder = QStringLiteral("/usr/share/backgrounds/mate/nature");

QStringList demoInputs(QString &error)
{
    if (!QDir(demoPhotoFolder).exists()) {
        error = QStringLiteral("no INPUT given and the demo photos (%1) are not installed; run scripts/setup")
                    .arg(demoPhotoFolder);
        return {};
    }
    return {demoPhotoFolder};
}

void addBuildOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Builds a gallery folder from a .zel project, folders and picture files.\n"
                       "Without INPUT it builds the demo gallery from the installed demo photos.\n"
                       "Without a project or --template it uses the design template %1 "
                       "(--template sample01_thumb gives the factory design).")
            .arg(commandLineTemplate));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Project (.zel), folder or picture file."),
                                 QStringLiteral("[INPUT...]"));
    addDesignOptions(parser);
    parser.addOptions({
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Output folder (default: gallery, or zel-demo-gallery for the demo)."),
         QStringLiteral("DIR")},
        {QStringLiteral("watermark"), QStringLiteral("Draw TEXT into the bottom right corner of every picture."),
         QStringLiteral("TEXT")},
        {QStringLiteral("threads"),
         QStringLiteral("Number of resize workers, 1 to 16 (default: processor count, at least 2)."),
         QStringLiteral("N")},
        {QStringLiteral("skip-existing"),
         QStringLiteral("Keep picture files that already exist in the output folder.")},
        {QStringLiteral("fast"), QStringLiteral("Decode JPEGs at a reduced scale where the picture is large enough: "
                                                "several times faster, slightly softer.")},
        {QStringLiteral("lang"),
         QStringLiteral("Language of the page, e.g. en or ja (default: the language of the locale)."),
         QStringLiteral("CODE")},
        {QStringLiteral("quiet"), QStringLiteral("Print nothing but errors and the page written.")},
    });
}

bool threadCount(const QCommandLineParser &parser, int &threads, QString &error)
{
    threads = std::clamp(QThread::idealThreadCount(), 2, 16);
    if (!parser.isSet(QStringLiteral("threads")))
        return true;
    bool ok = false;
    threads = parser.value(QStringLiteral("threads")).toInt(&ok);
    if (ok && threads >= 1 && threads <= 16)
        return true;
    error = QStringLiteral("option --threads: a whole number from 1 to 16 expected, got '%1'")
                .arg(parser.value(QStringLiteral("threads")));
    return false;
}

// The page's language: --lang, else the locale's language.
bool pageLanguage(const QCommandLineParser &parser, GalleryWriter &writer, QString &error)
{
    static const QRegularExpression languageTag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    if (!parser.isSet(QStringLiteral("lang"))) {
        writer.pageLanguage = QLocale::system().bcp47Name();
        return true;
    }
    const QString code = parser.value(QStringLiteral("lang"));
    if (!languageTag.match(code).hasMatch()) {
        error = QStringLiteral("option --lang: a language code such as en or pt-BR expected, got '%1'").arg(code);
        return false;
    }
    writer.pageLanguage = code;
    return true;
}

// Without a project among the inputs and without --template the gallery gets the command line's
// own design instead of the desktop program's factory design.
bool applyDefaultDesign(const QCommandLineParser &parser, const QStringList &inputs, GallerySettings &zel,
                        QString &error)
{
    const bool project = std::any_of(inputs.begin(), inputs.end(), [](const QString &input) {
        return input.endsWith(QLatin1String(".zel"), Qt::CaseInsensitive);
    });
    if (project || parser.isSet(QStringLiteral("template")))
        return true;
    return applyTemplate(commandLineTemplate, zel, error);
}

bool useResourceFolder(GalleryWriter &writer, QString &error)
{
    try {
        writer.useResourceFolder(resourceFolder());
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}

BuildOptions buildOptionsOf(const QCommandLineParser &parser)
{
    BuildOptions options;
    options.skipResize = parser.isSet(QStringLiteral("skip-existing"));
    options.fastDecode = parser.isSet(QStringLiteral("fast"));
    options.watermark = parser.isSet(QStringLiteral("watermark"));
    options.watermarkText = parser.value(QStringLiteral("watermark"));
    return options;
}

// Runs the build to its end; the exit code is 0 only when every picture and the page were written.
int runToEnd(GalleryBuild &build, const QString &folder, const QList<ResizeJob> &jobs, const BuildOptions &options,
             bool quiet)
{
    ProgressReporter progress(quiet);
    bool failed = false;
    QString page;
    QObject::connect(&build, &GalleryBuild::progressed,
                     [&](int count, int total, const QString &text) { progress.show(count, total, text); });
    QObject::connect(&build, &GalleryBuild::pictureFailed, [&](const QString &file, const QString &reason) {
        progress.finish();
        printError(QStringLiteral("error: %1: %2\n").arg(file, reason));
        failed = true;
    });
    QObject::connect(&build, &GalleryBuild::pageMade, [&](const QString &pageFile, const QString &message) {
        page = pageFile;
        if (!message.isEmpty())
            printError(QStringLiteral("error: %1\n").arg(QString(message).replace(u'\r', u'\n')));
    });
    QObject::connect(&build, &GalleryBuild::finished, [&](bool, double seconds) {
        progress.finish();
        if (!quiet)
            printError(QStringLiteral("Lap :%1秒\n").arg(seconds, 0, 'f', 2));
        QCoreApplication::exit();
    });
    QString message;
    if (!build.start(folder, jobs, options, message)) {
        printError(QStringLiteral("error: %1\n").arg(message.replace(u'\r', u' ')));
        return 1;
    }
    QCoreApplication::exec();
    if (page.isEmpty()) {
        printError(QStringLiteral("error: the gallery is incomplete: no page was written\n"));
        return 1;
    }
    printOut(QStringLiteral("%1\n").arg(page));
    return failed ? 1 : 0;
}

} // namespace

int runBuild(const QStringList &arguments)
{
    QCommandLineParser parser;
    addBuildOptions(parser);
    if (const int done = parseCommandLine(parser, QStringLiteral("build"), arguments, 0, -1); done >= 0)
        return done;

    GallerySettings zel;
    PictureList list;
    QString error;
    QStringList inputs = parser.positionalArguments();
    const bool demo = inputs.isEmpty();
    if (demo)
        inputs = demoInputs(error);
    int threads = 0;
    GalleryWriter writer(zel, &list);
    if (!error.isEmpty() || !loadFactorySettings(zel, resourceFolder(), error) || !useResourceFolder(writer, error)
        || !applyDefaultDesign(parser, inputs, zel, error) || !gatherInputs(inputs, zel, list, error)
        || !applyDesignOptions(parser, zel, error) || !threadCount(parser, threads, error)
        || !pageLanguage(parser, writer, error)) {
        printError(QStringLiteral("zelgallery build: %1\n").arg(error));
        return 1;
    }
    QString folder = parser.value(QStringLiteral("output"));
    if (folder.isEmpty())
        folder = demo ? QStringLiteral("zel-demo-gallery") : QStringLiteral("gallery");

    BatchResizer resize;
    resize.setThreadCount(threads);
    GalleryBuild build(zel, writer, resize);
    return runToEnd(build, QDir(folder).absolutePath(), GalleryBuild::jobsOf(list), buildOptionsOf(parser),
                    parser.isSet(QStringLiteral("quiet")));
}
