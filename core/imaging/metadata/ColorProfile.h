#pragma once
// Embedded ICC colour profiles turned into plain sRGB with LittleCMS 2 (perceptual intent), so a
// photograph tagged Adobe RGB, Display P3 or ProPhoto shows its true colours in browsers, which take
// untagged pictures as sRGB.
//
// A profile that leaves every colour where sRGB puts it (any sRGB profile) is not applied at all:
// untagged pictures and sRGB-tagged ones go through the pipeline byte for byte as before. A profile
// that cannot be read, or that does not fit the picture's colours (a CMYK profile on an RGB picture,
// a grey profile on a colour picture, an RGB profile on a grey one), is ignored like a missing one.
//
// Transforms are made once per profile and kept (a few dozen at most); they are shared by all
// threads, which LittleCMS allows for transforms made without its one-pixel cache.

#include <QByteArray>
#include <QImage>

// What the decoded file holds: colour, or grey delivered as B, G, R triples of one value.
enum class PictureColors { Color, Grey };

// Converts a 24-bit picture (Format_BGR888) in place from an RGB profile (a colour picture) or a
// grey profile (a grey one) to sRGB. True when it changed the pixels' meaning, false when the
// profile was sRGB, unusable, of the other kind or absent.
bool convertToSrgb(QImage &bgr888, const QByteArray &iccProfile, PictureColors colors);

// Fills the 24-bit out (same size) from CMYK rows as Adobe writes them in JPEG (inverted values),
// through a CMYK profile. False, leaving out untouched, when the profile is not a usable CMYK one.
bool convertCmykToSrgb(const uchar *cmyk, qsizetype cmykPitch, QImage &out, const QByteArray &iccProfile);
