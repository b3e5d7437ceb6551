#pragma once
// The factory standard design: what the settings dialog's controls hold before anything is mapped
// into them, written into a settings object. The resource tool writes it as rsc/stdSetting.zel
// (which "標準に戻す" and loadFactorySettings read back) and starts every design template from it;
// the settings dialog shows it until a project or template is mapped in.

#include "generator/GallerySettings.h"

GallerySettings factorySettings();

// The RRGGBBAA text a colour button with an opacity control gives for an RRGGBB colour.
QString withOpacity(const char *rrggbb, int opacityPercent);

// The previous/next button pictures of a style: "NN-prev.png" and "NN-next.png" in ctrl/.
QString previousButtonPicture(int style);
QString nextButtonPicture(int style);
// Chooses the previous/next button pictures ctrl/NN-prev.png and ctrl/NN-next.png.
void setButtonStyle(GallerySettings &settings, int style);
// The NN of the chosen pictures: the first two characters of the previous-button picture's name
// read as a decimal number, 0 when they are not one.
int buttonStyle(const GallerySettings &settings);
