#pragma once
// The gallery settings that build and new take from the command line, and the settings every
// command starts from: the factory standard settings of the resource folder.

#include "generator/GallerySettings.h"

#include <QCommandLineParser>

// The resource folder beside the program.
QString resourceFolder();

// The design `zelgallery build` starts from when it is given neither a project nor --template.
inline const QString commandLineTemplate = QStringLiteral("sample40_modern");

// Loads the design template STEM of the resource folder's samples over zel; false with a message.
bool applyTemplate(const QString &stem, GallerySettings &zel, QString &error);

void addDesignOptions(QCommandLineParser &parser);
// Applies --template first, then the single settings; false with a message naming the option.
bool applyDesignOptions(const QCommandLineParser &parser, GallerySettings &zel, QString &error);
