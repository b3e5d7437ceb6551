#pragma once
// How legible one colour is on another, after WCAG 2: the relative luminance of an sRGB colour
// (0 for black to 1 for white) and the contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05)
// with L1 the lighter one's luminance, from 1 (the same luminance) to 21 (black on white).
// Opacity is not looked at. Pure functions; any thread.

#include <QRgb>

double relativeLuminance(QRgb rgb);
double contrastRatio(QRgb first, QRgb second);
