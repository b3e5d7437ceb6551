/*
 * Runs the parser for one command and settles help, parse errors and argument counts in the same
 * way for each caller.
 */
#include "CommandLine.h"

#include "Console.h"

int parseCommandLine(QCommandLineParser &parser, const QString &command, const QStringList &arguments,
                     int minPositional, int maxPositional)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    // QCommandLineParser takes the first element as the program's name and skips it; without it
    // the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("zelgallery ") + command} + arguments)) {
        printError(QStringLiteral("zelgallery %1: %2\n").arg(command, parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        printOut(parser.helpText());
        return 0;
    }
    const qsizetype count = parser.positionalArguments().size();
    // A negative maximum means no upper limit.
    if (count < minPositional || (maxPositional >= 0 && count > maxPositional)) {
        printError(QStringLiteral("zelgallery %1: wrong number of arguments (see --help)\n").arg(command));
        return 2;
    }
    return -1;
}
