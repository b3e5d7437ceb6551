#pragma once
// The settings a new gallery starts from: the resource folder's templates and plug-in script,
// the list of transition effects and the factory standard settings (rsc/stdSetting.zel).

#include "generator/ComZelCSS1.h"

// False with a message naming what is missing when the resource folder is incomplete.
bool LoadFactorySettings(TComZelCSS1 &zel, const QString &rscFolder, QString &error);
