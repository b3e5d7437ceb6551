#pragma once
// Parsing shared by the commands: --help for each, and errors that name the option.

#include <QCommandLineParser>

// Parses arguments (without the command name). Returns -1 to go on, or the exit code when the
// command is done (help printed: 0; a bad option or argument count: 2, with the message printed).
int parseCommandLine(QCommandLineParser &parser, const QString &command, const QStringList &arguments,
                     int minPositional, int maxPositional);
