#pragma once
// Picture sizes as the user types them: "720x270". Pure functions; any thread.

#include <QSize>
#include <QString>
#include <optional>

// Sides of a gallery picture or thumbnail, in pixels.
inline constexpr int minPictureSide = 1;
inline constexpr int maxPictureSide = 10000;

// "WIDTHxHEIGHT": two whole decimal numbers from 1 to 10000 separated by "x", "X" or "×", with
// blanks allowed around each part. Anything else gives no size.
std::optional<QSize> parseSizeText(const QString &text);

// "%dx%d".
QString sizeText(int width, int height);
