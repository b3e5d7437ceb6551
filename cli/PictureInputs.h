#pragma once
// The INPUT arguments of build and new: project files (their settings and pictures), folders
// (scanned like the picture list scans them) and picture files, gathered into the picture list.
// Pictures from folders and files get a title from their metadata or their tidied file name
// (--no-captions: their file name as it is); pictures of a project keep the titles it stores.

#include "generator/GallerySettings.h"
#include "picturelist/PictureList.h"

#include <QCommandLineParser>

enum class PictureTitles {
    FromPhoto, // the photo's metadata caption, else its tidied file name, else none
    FileName,  // the file name without its extension, as the desktop program gives it
};

void addPictureTitleOption(QCommandLineParser &parser);
PictureTitles pictureTitlesOf(const QCommandLineParser &parser);

// Reads the inputs in order into zel and list; false with a message naming the input.
bool gatherInputs(const QStringList &inputs, GallerySettings &settings, PictureList &list, QString &error,
                  PictureTitles titles = PictureTitles::FromPhoto);
