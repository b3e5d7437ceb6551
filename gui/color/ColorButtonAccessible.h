#pragma once
// What assistive technology sees of a colour button: a button named by its label (the form label
// whose buddy it is, or its accessible name), whose value and description are its colour
// (ColorButton::colorText), and whose press action opens its panel. The button reports changes of
// its colour as value changes.
// UI thread only.

// Makes every colour button use this interface; the first colour button calls it, later calls do
// nothing.
void installColorButtonAccessibility();
