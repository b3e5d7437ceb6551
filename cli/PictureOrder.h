#pragma once
// The order of the gathered pictures (--sort): as given (none), by file name in the order file
// managers show (name), or by when the photo was taken (date: the EXIF DateTimeOriginal, else the
// file's modification time). Equal keys keep the given order.

#include "generator/GallerySettings.h"
#include "picturelist/PictureList.h"

#include <QCommandLineParser>

void addPictureOrderOption(QCommandLineParser &parser);
// Reorders list and the settings' picture lines as --sort asks; false with a message for an unknown order.
bool applyPictureOrderOption(const QCommandLineParser &parser, PictureList &list, GallerySettings &settings,
                             QString &error);
