/*
 * Turns the arguments of the build command into a gallery on disk, in two phases. The first
 * gathers factory settings, design, inputs and options into one settings object, a picture list
 * and the build options; its helpers return false with a text in error, and runBuild prints that
 * text and stops. The second starts a GalleryBuild and waits in Qt's event loop while signal
 * handlers turn its events into console lines and a few counters. The exit code is worked out from
 * those counters after the loop ends. Later calls work on what earlier ones set, so the order of
 * the first phase matters.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "FramingOptions.h"
#include "Language.h"
#include "PageLanguageOption.h"
#include "PictureInputs.h"
#include "PictureOrder.h"
#include "PixelLimitOption.h"
#include "ProgressReporter.h"
#include "base/ZelError.h"
#include "build/FactorySettings.h"
#include "build/FileNameRoutines.h"
#include "build/GalleryBuild.h"
#include "build/RebuildManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

namespace {

// Real photographs installed by the setup script, for the demo gallery.
const QString demoPhotoFolder = QStringLiteral("/usr/share/backgrounds/mate/nature");

// Returns one input, the folder itself. An empty list comes back only together with a text in
// error, which the caller must test before it goes on.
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
    addPictureOrderOption(parser);
    addFramingOptions(parser);
    addPictureTitleOption(parser);
    // Entries with a third string take a value, the others are plain switches. The names are
    // looked up again as strings in threadCount, buildOptionsOf and runBuild, so a renamed option
    // must be changed there too.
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
        {QStringLiteral("recompress"),
         QStringLiteral("Re-encode JPEGs that already have the gallery size (default: copied unchanged).")},
        {QStringLiteral("shared-classes"),
         QStringLiteral("Leave the style sheet's class selectors unscoped (default: scoped to this gallery's block, "
                        "so that galleries with different identifiers can share a page).")},
        {QStringLiteral("demo-mode"), QStringLiteral("Write a demo page with one gallery per transition effect.")},
        {QStringLiteral("fast"), QStringLiteral("Decode JPEGs at a reduced scale where the picture is large enough: "
                                                "several times faster, slightly softer.")},
        {QStringLiteral("quiet"), QStringLiteral("Print nothing but errors and the page written.")},
        {QStringLiteral("force"), QStringLiteral("Build into a folder that holds the gallery of another project.")},
    });
    addPixelLimitOption(parser);
    addPageLanguageOption(parser);
}

bool threadCount(const QCommandLineParser &parser, int &threads, QString &error)
{
    // The default is held to 2 to 16: one processor gives 2 workers, 32 give 16. An explicit
    // --threads 1 is still accepted, since the lower bound of 2 applies to the default alone.
    threads = std::clamp(QThread::idealThreadCount(), 2, 16);
    if (!parser.isSet(QStringLiteral("threads")))
        return true;
    bool ok = false;
    threads = parser.value(QStringLiteral("threads")).toInt(&ok);
    // A text that is no number leaves ok false and threads at 0, so the value may be used only
    // when this function returns true.
    if (ok && threads >= 1 && threads <= 16)
        return true;
    error = QStringLiteral("option --threads: a whole number from 1 to 16 expected, got '%1'")
                .arg(parser.value(QStringLiteral("threads")));
    return false;
}

// The page's language: --lang, else the locale's language.
bool pageLanguage(const QCommandLineParser &parser, GalleryWriter &writer, QString &error)
{
    QString code;
    if (!pageLanguageOption(parser, code, error))
        return false;
    // This is the choice before a project's companion is known; runBuild may replace it later with
    // the companion's language.
    writer.page().pageLanguage = code.isEmpty() ? QLocale::system().bcp47Name() : code;
    return true;
}

// Turns the exception into the false-and-error form, so that the call can stand in runBuild's
// chain of conditions.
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

// The project file the gallery is built from: the one project among the inputs, else none.
QString projectInput(const QStringList &inputs)
{
    QStringList projects;
    for (const QString &input : inputs)
        if (isProjectFile(input))
            projects << QFileInfo(input).absoluteFilePath();
    // With two projects neither can stand for the gallery, so the result is empty, just as with
    // none; runBuild then loads no companion.
    return projects.size() == 1 ? projects.first() : QString();
}

// A folder whose gallery another project built is written into only with --force.
bool mayWriteInto(const QCommandLineParser &parser, const QString &folder, const QString &projectFile, QString &error)
{
    // Loaded even with --force, but consulted only without it. The manifest also supplies the
    // project name for the message.
    const RebuildManifest manifest = RebuildManifest::load(folder);
    if (parser.isSet(QStringLiteral("force")) || !manifest.isOfOtherProject(projectFile))
        return true;
    error = QStringLiteral("%1 holds the gallery of another project, %2; --force builds into it anyway")
                .arg(folder, manifest.projectName());
    return false;
}

// Translates the switches alone; projectFile is left for runBuild to fill in.
BuildOptions buildOptionsOf(const QCommandLineParser &parser)
{
    BuildOptions options;
    options.skipResize = parser.isSet(QStringLiteral("skip-existing"));
    // This option and separateClasses are on by default and their switches turn them off, hence
    // the negation.
    options.copySameSizeJpeg = !parser.isSet(QStringLiteral("recompress"));
    options.separateClasses = !parser.isSet(QStringLiteral("shared-classes"));
    options.demoMode = parser.isSet(QStringLiteral("demo-mode"));
    options.fastDecode = parser.isSet(QStringLiteral("fast"));
    // The flag is kept apart from the text: --watermark with an empty text still sets it.
    options.watermark = parser.isSet(QStringLiteral("watermark"));
    options.watermarkText = parser.value(QStringLiteral("watermark"));
    return options;
}

// Runs the build to its end; the exit code is 0 only when every picture and the page were written.
// Pictures that fail are named with their reason as they come and counted at the end; the page
// then lists the others.
int runToEnd(GalleryBuild &build, const QString &folder, const QList<ResizeJob> &jobs, const BuildOptions &options,
             bool quiet)
{
    ProgressReporter progress(quiet);
    int failed = 0;
    int warned = 0;
    bool manifestSaved = true;
    QString page;
    // The formatter and the handlers are in place before start, so nothing reported during start
    // is missed. The handlers capture locals by reference, which holds because this function does
    // not return before the event loop has ended.
    build.messageFormatter = cliMessage;
    QObject::connect(&build, &GalleryBuild::progressed,
                     [&](int count, int total, const QString &text) { progress.show(count, total, text); });
    QObject::connect(&build, &GalleryBuild::settingRepaired,
                     [&](const QString &text) { printError(QStringLiteral("warning: %1\n").arg(text)); });
    QObject::connect(&build, &GalleryBuild::pictureFailed, [&](const QString &file, const QString &reason) {
        // The progress display is ended first, so that the message does not run into it.
        progress.finish();
        printError(QStringLiteral("error: %1: %2\n").arg(file, reason));
        ++failed;
    });
    QObject::connect(&build, &GalleryBuild::pictureWarned, [&](const QString &file, const QString &warning) {
        progress.finish();
        printError(QStringLiteral("warning: %1: %2 (written as far as it could be read)\n").arg(file, warning));
        ++warned;
    });
    QObject::connect(&build, &GalleryBuild::pageMade, [&](const QString &pageFile, const QString &message) {
        // A page that stays empty is the sign of failure tested after the loop.
        page = pageFile;
        if (!message.isEmpty())
            printError(QStringLiteral("error: %1\n").arg(message));
    });
    QObject::connect(&build, &GalleryBuild::manifestNotSaved, [&](const QString &message) {
        progress.finish();
        printError(QStringLiteral("error: %1 (the gallery is whole, but the next build makes every picture again)\n")
                       .arg(message));
        manifestSaved = false;
    });
    // The success flag is ignored, as the result comes from failed, page and manifestSaved.
    // QCoreApplication::exit ends only a loop that is already running, so this signal has to
    // arrive after exec has begun.
    QObject::connect(&build, &GalleryBuild::finished, [&](bool, double seconds) {
        progress.finish();
        if (warned > 0)
            printError(QStringLiteral("%1 picture(s) written from damaged files\n").arg(warned));
        if (!quiet && build.upToDateCount() > 0)
            printError(QStringLiteral("%1 of %2 pictures were up to date and kept\n")
                           .arg(build.upToDateCount())
                           .arg(jobs.size()));
        if (!quiet)
            printError(lapText(seconds) + u'\n');
        QCoreApplication::exit();
    });
    QString message;
    // When start refuses, the loop must not be entered: without a finished signal nothing here
    // would end it.
    if (!build.start(folder, jobs, options, message)) {
        printError(QStringLiteral("error: %1\n").arg(message));
        return 1;
    }
    QCoreApplication::exec();
    if (failed > 0)
        printError(QStringLiteral("error: %1 of %2 pictures were not written (named above)%3\n")
                       .arg(failed)
                       .arg(jobs.size())
                       .arg(page.isEmpty() ? QString() : QStringLiteral("; the page lists the others")));
    if (page.isEmpty()) {
        printError(QStringLiteral("error: the gallery is incomplete: its page, style sheet and scripts were not all "
                                  "written\n"));
        return 1;
    }
    // The page's path is the one text this function sends to standard output; all else goes to
    // standard error, so a script can capture the path alone.
    printOut(QStringLiteral("%1\n").arg(page));
    // With 1 of 40 pictures failed and the page written, the path is printed and the code is still
    // 1. Damaged pictures that were written only warn and leave it at 0.
    return failed > 0 || !manifestSaved ? 1 : 0;
}

} // namespace

int runBuild(const QStringList &arguments)
{
    QCommandLineParser parser;
    addBuildOptions(parser);
    // Any result from 0 up ends the command; -1 means go on. The limits 0 and -1 allow any number
    // of inputs.
    if (const int done = parseCommandLine(parser, QStringLiteral("build"), arguments, 0, -1); done >= 0)
        return done;

    GallerySettings settings;
    PictureList list;
    QString error;
    QStringList inputs = parser.positionalArguments();
    const bool demo = inputs.isEmpty();
    if (demo)
        inputs = demoInputs(error);
    int threads = 0;
    GalleryWriter writer(settings, &list);
    // The chain stops at the first failure, whose text is then printed. An error from demoInputs
    // is tested first, before another call can overwrite it. Factory settings form the base, the
    // default design and the inputs go on top, and the design options come last so that they
    // override both.
    if (!error.isEmpty() || !loadFactorySettings(settings, resourceFolder(), error) || !useResourceFolder(writer, error)
        || !applyDefaultDesign(parser, inputs, settings, error)
        || !gatherInputs(inputs, settings, list, error, pictureTitlesOf(parser))
        || !applyPictureOrderOption(parser, list, settings, error)
        || !applyDesignOptions(parser, settings, templateUse(inputs), error) || !threadCount(parser, threads, error)
        || !applyPixelLimitOption(parser, error) || !pageLanguage(parser, writer, error)) {
        printError(QStringLiteral("zelgallery build: %1\n").arg(error));
        return 1;
    }
    QString folder = parser.value(QStringLiteral("output"));
    // An output option given with an empty value gets the default folder too.
    if (folder.isEmpty())
        folder = demo ? QStringLiteral("zel-demo-gallery") : QStringLiteral("gallery");
    folder = QDir(folder).absolutePath();

    BuildOptions options = buildOptionsOf(parser);
    // Must be set before mayWriteInto, which compares it with the project recorded in the folder.
    options.projectFile = projectInput(inputs);
    if (!applyFramingOptions(parser, designFitsByDefault(parser, inputs), options, error)
        || !mayWriteInto(parser, folder, options.projectFile, error)) {
        printError(QStringLiteral("zelgallery build: %1\n").arg(error));
        return 1;
    }
    if (!options.projectFile.isEmpty()) {
        QString warning;
        const ProjectCompanion companion = ProjectCompanion::load(options.projectFile, warning);
        applyProjectCompanion(parser, companion, options);
        // For the language, --lang comes first, then the companion's, then the system locale's,
        // which pageLanguage has already stored.
        if (!companion.lang.isEmpty() && !parser.isSet(QStringLiteral("lang")))
            writer.page().pageLanguage = companion.lang;
        // A companion warning is shown but does not stop the build.
        if (!warning.isEmpty())
            printError(QStringLiteral("warning: %1\n").arg(warning));
    }
    // Declared before build, which uses it, so that it is destroyed after build.
    BatchResizer resize;
    resize.setThreadCount(threads);
    GalleryBuild build(settings, writer, resize);
    return runToEnd(build, folder, GalleryBuild::jobsOf(list), options, parser.isSet(QStringLiteral("quiet")));
}
