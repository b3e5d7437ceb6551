#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "base/TextFields.h"
#include "base/TextFile.h"
#include "base/ZelError.h"

// Lists the design templates of the resource folder's samples/sample.txt, one a line: the stem
// that --template takes, the caption the desktop program shows and a one-line description. The
// command line's default is marked with "*".
int runTemplates(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the design templates that --template accepts."));
    if (const int done = parseCommandLine(parser, QStringLiteral("templates"), arguments, 0, 0); done >= 0)
        return done;
    QStringList lines;
    try {
        lines = readTextLines(resourceFolder() + QStringLiteral("samples/sample.txt"));
    } catch (const ZelError &e) {
        printError(QStringLiteral("zelgallery templates: %1\n").arg(e.message()));
        return 1;
    }
    for (const QString &line : lines) {
        const QStringList fields = splitFields(line, u'|');
        if (fields.size() < 2)
            continue;
        const QString mark = fields[0] == commandLineTemplate ? QStringLiteral("*") : QStringLiteral(" ");
        printOut(QStringLiteral("%1 %2  %3  %4\n").arg(mark, fields[0].leftJustified(22), fields[1], fields.value(2)));
    }
    return 0;
}
