/*
 * Builds the settings and picture list of a new project from factory settings, design, inputs and
 * options, then saves the project and its companion. The steps run in a fixed order on one shared
 * settings object, and the first that fails ends the command with its message and exit code 1.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "FramingOptions.h"
#include "PageLanguageOption.h"
#include "PictureInputs.h"
#include "PictureOrder.h"
#include "base/ZelError.h"
#include "build/FactorySettings.h"

int runNew(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a project file with the given pictures and options. Without a project among the inputs\n"
                       "or --template it starts from the design template %1, as build does.")
            .arg(commandLineTemplate));
    parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("The project file to write (.zel)."));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Project (.zel), folder or picture file."),
                                 QStringLiteral("[INPUT...]"));
    addDesignOptions(parser);
    addPictureOrderOption(parser);
    addPictureTitleOption(parser);
    addFramingOptions(parser);
    addPageLanguageOption(parser);
    if (const int done = parseCommandLine(parser, QStringLiteral("new"), arguments, 1, -1); done >= 0)
        return done;

    QStringList inputs = parser.positionalArguments();
    // The file to write is removed before the inputs are examined; otherwise its own .zel name
    // would count as a project input and change the default design and fit.
    const QString project = inputs.takeFirst();
    GallerySettings settings;
    PictureList list;
    QString error;
    BuildOptions framing;
    QString language;
    // Order matters: a project among the inputs is loaded into the settings, so the design options
    // must follow to override it. The crops come last because they depend on the final picture
    // size and list.
    if (!applyFramingOptions(parser, designFitsByDefault(parser, inputs), framing, error)
        || !pageLanguageOption(parser, language, error) || !loadFactorySettings(settings, resourceFolder(), error)
        || !applyDefaultDesign(parser, inputs, settings, error)
        || !gatherInputs(inputs, settings, list, error, pictureTitlesOf(parser))
        || !applyPictureOrderOption(parser, list, settings, error)
        || !applyDesignOptions(parser, settings, templateUse(inputs), error)
        || !applyCropOption(parser, list, settings, error)) {
        printError(QStringLiteral("zelgallery new: %1\n").arg(error));
        return 1;
    }
    try {
        settings.saveToFile(project);
        // What the .zel format cannot hold, so that building the project gives the same gallery.
        ProjectCompanion companion = companionOf(framing);
        companion.lang = language;
        companion.save(project);
    } catch (const ZelError &e) {
        printError(QStringLiteral("zelgallery new: %1\n").arg(e.message()));
        return 1;
    }
    // Reached only when both saves succeeded, so the printed path names a project that was
    // written.
    printOut(QStringLiteral("%1\n").arg(project));
    return 0;
}
