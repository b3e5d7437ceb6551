#pragma once
// --lang CODE: the language the page declares, for build and for new (which keeps it beside the
// project, see build/ProjectCompanion.h).

#include <QCommandLineParser>

void addPageLanguageOption(QCommandLineParser &parser);
// The code given with --lang, empty when none; false with a message naming the option when it is
// no language tag.
bool pageLanguageOption(const QCommandLineParser &parser, QString &code, QString &error);
