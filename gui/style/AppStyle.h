#pragma once
// The two looks of the program, applied to the whole application: "Carbon" (Fusion with a dark
// palette) and the classic look (Fusion with its light palette), both with a visible keyboard focus
// (FocusRingStyle). Called on the UI thread only.

class QPalette;

void applyAppStyle(bool carbon);
QPalette carbonPalette();
