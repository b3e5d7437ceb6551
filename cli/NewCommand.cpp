#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "PictureInputs.h"
#include "appshell/FactorySettings.h"
#include "base/ZelError.h"

int RunNew(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a project file with the factory standard settings, the given pictures and options."));
    parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("The project file to write (.zel)."));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Project (.zel), folder or picture file."), QStringLiteral("[INPUT...]"));
    AddDesignOptions(parser);
    if (const int done = ParseCommandLine(parser, QStringLiteral("new"), arguments, 1, -1); done >= 0)
        return done;

    QStringList inputs = parser.positionalArguments();
    const QString project = inputs.takeFirst();
    TComZelCSS1 zel;
    TCustomImgLS list;
    QString error;
    if (!LoadFactorySettings(zel, ResourceFolder(), error) || !GatherInputs(inputs, zel, list, error) || !ApplyDesignOptions(parser, zel, error)) {
        PrintError(QStringLiteral("zelgallery new: %1\n").arg(error));
        return 1;
    }
    try {
        zel.SaveToFile(project);
    } catch (const ZelError &e) {
        PrintError(QStringLiteral("zelgallery new: %1\n").arg(e.message()));
        return 1;
    }
    PrintOut(QStringLiteral("%1\n").arg(project));
    return 0;
}
