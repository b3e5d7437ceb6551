#pragma once
// The settings a new gallery starts from: the resource folder's templates and plug-in script,
// the list of transition effects and the factory standard settings rsc/stdSetting.zel (the table
// of FactoryTable.h, as the resource tool wrote it).

#include "generator/GallerySettings.h"

// False with a message naming what is missing when the resource folder is incomplete.
bool loadFactorySettings(GallerySettings &zel, const QString &rscFolder, QString &error);
