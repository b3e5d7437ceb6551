#pragma once
// The settings a new gallery starts from: the factory standard settings of the resource folder
// (rsc/stdSetting.zel, written by the resource tool from the table of FactoryTable.h).

#include "generator/GallerySettings.h"

// False with a message naming the file when it is missing or cannot be read.
bool loadFactorySettings(GallerySettings &settings, const QString &rscFolder, QString &error);
