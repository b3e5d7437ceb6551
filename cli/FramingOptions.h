#pragma once
// The options that decide how each photo fills the gallery size: --fit, --fit-blur and --no-fit
// (whole and letterboxed, or cropped), --crop centre|attention (where an automatic crop goes) and
// --hidpi (double-size copies). build takes them all; new takes --crop and stores the crops it
// chooses in the project, where the desktop program shows and edits them.

#include "build/GalleryBuild.h"
#include "build/ProjectCompanion.h"
#include "generator/GallerySettings.h"
#include "picturelist/PictureList.h"

#include <QCommandLineParser>

void addCropOption(QCommandLineParser &parser);
// --crop and the fit and HiDPI options of build.
void addFramingOptions(QCommandLineParser &parser);

// Whether the gallery's design letterboxes unless --no-fit is given: the command line's own design,
// taken by default or named with --template.
bool designFitsByDefault(const QCommandLineParser &parser, const QStringList &inputs);

// Sets the options' fit mode, crop mode and hidpi; false with a message naming the option.
bool applyFramingOptions(const QCommandLineParser &parser, bool fitByDefault, BuildOptions &options, QString &error);

// The project's companion options where the command line sets none of its own (--fit, --fit-blur,
// --no-fit; --hidpi; --crop).
void applyProjectCompanion(const QCommandLineParser &parser, ProjectCompanion companion, BuildOptions &options);
// The framing options as a companion keeps them for a project.
ProjectCompanion companionOf(const BuildOptions &options);

// With --crop attention, each picture of the list without a stored crop gets the crop around its
// most salient region for the settings' picture size, in the list and in the settings' picture lines. A picture that
// cannot be read keeps the centred crop and is named in a warning. False with a message for an
// unknown --crop value.
bool applyCropOption(const QCommandLineParser &parser, PictureList &list, GallerySettings &settings, QString &error);
