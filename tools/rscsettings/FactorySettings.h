#pragma once
// The factory standard design: what the settings dialog's controls hold before anything is mapped
// into them, written into a settings object. It ships as rsc/stdSetting.zel ("標準に戻す") and is
// the base every design template starts from.

#include "generator/ComZelCSS1.h"

TComZelCSS1 FactorySettings();

// Chooses the previous/next button pictures ctrl/NN-prev.png and ctrl/NN-next.png.
void SetButtonStyle(TComZelCSS1 &settings, int style);
