#pragma once
// The factory standard design: what the settings dialog's controls hold before anything is mapped
// into them, written into a settings object. It ships as rsc/stdSetting.zel ("標準に戻す") and is
// the base every design template starts from.

#include "generator/GallerySettings.h"

GallerySettings factorySettings();

// Chooses the previous/next button pictures ctrl/NN-prev.png and ctrl/NN-next.png.
void setButtonStyle(GallerySettings &settings, int style);
