#pragma once
// The gallery settings that build and new take from the command line, and the settings every
// command starts from: the factory standard settings of the resource folder.

#include "generator/GallerySettings.h"

#include <QCommandLineParser>

// The resource folder beside the program.
QString resourceFolder();

void addDesignOptions(QCommandLineParser &parser);
// Applies --template first, then the single settings; false with a message naming the option.
bool applyDesignOptions(const QCommandLineParser &parser, GallerySettings &zel, QString &error);
