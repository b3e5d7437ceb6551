#pragma once
// The texts through which colours are typed and shown: a component in its unit (hue in degrees,
// saturation and brightness in percent, a channel 0..255 in decimal or hex), the "#RRGGBB" hex
// entry, and the bare "RRGGBB" of palette files. Parsers return no value for text they do not
// accept; they never throw. Pure functions; any thread.

#include "color/ColorComponent.h"

#include <QRgb>
#include <QString>
#include <optional>

// How the red, green and blue values are written: "200", "c8" or "#c8".
enum class ChannelTextKind { Decimal, Hex, SharpHex };

// Rounded to the nearest both ways, so a typed value shows again as typed: 180 degrees is hue 384
// and shows 180, 50 % is level 128 and shows 50. 360 degrees is hue 0.
int hueToDegrees(int hue);
int degreesToHue(int degrees);
int levelToPercent(int level);
int percentToLevel(int percent);

QString componentText(ColorComponent component, int value, ChannelTextKind kind);
// Decimal digits for hue (0..360 degrees), saturation and brightness (0..100 %), and for the
// channels in the decimal kind (0..255); in the hex kinds 1 or 2 hex digits after an optional "#".
// Surrounding blanks are ignored. Returns the component value (hue step or level).
std::optional<int> parseComponentText(ColorComponent component, const QString &text, ChannelTextKind kind);

// "RRGGBB", upper case.
QString rgbHex(QRgb rgb);
// Exactly six hex digits RRGGBB, either case.
std::optional<QRgb> parseRgbHex(QStringView text);

// "#RRGGBB".
QString hexEntryText(QRgb rgb);
// What the hex entry accepts: 1 to 7 characters; a leading "#" is dropped ("#" alone is black);
// the rest, at most six hex digits, is the value RRGGBB ("#ff" is blue).
std::optional<QRgb> parseHexEntry(const QString &text);
