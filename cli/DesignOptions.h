#pragma once
// The gallery settings that build and new take from the command line, and the settings every
// command starts from: the factory standard settings of the resource folder.

#include "generator/DesignTemplate.h"
#include "generator/GallerySettings.h"

#include <QCommandLineParser>

// The resource folder beside the program.
QString resourceFolder();

// The design `zelgallery build` and `new` start from when given neither a project nor --template.
inline const QString commandLineTemplate = QStringLiteral("sample40_modern");

// Whether the inputs name a project file (.zel), whose settings the gallery then starts from.
bool hasProjectInput(const QStringList &inputs);
// A template applies over a project named in the inputs, otherwise it starts a new gallery.
inline TemplateUse templateUse(const QStringList &inputs)
{
    return hasProjectInput(inputs) ? TemplateUse::OverProject : TemplateUse::NewGallery;
}

// Loads the design template STEM of the resource folder's samples over zel (see DesignTemplate.h for
// what a template brings over a project and to a new gallery); false with a message.
bool applyTemplate(const QString &stem, GallerySettings &settings, TemplateUse use, QString &error);

// Without a project among the inputs and without --template a gallery or project gets the command
// line's own design instead of the desktop program's factory design; false with a message.
bool applyDefaultDesign(const QCommandLineParser &parser, const QStringList &inputs, GallerySettings &settings,
                        QString &error);

void addDesignOptions(QCommandLineParser &parser);
// Applies --template first, then the single settings; false with a message naming the option.
bool applyDesignOptions(const QCommandLineParser &parser, GallerySettings &settings, TemplateUse use, QString &error);
