#pragma once
// EXIF reader: the TIFF structure inside a JPEG's APP1 segment, its first directory (IFD0) with the
// picture's orientation, camera, description and title, and the EXIF sub-directory with the time
// the photo was taken. The block is the first APP1 "Exif" segment among the marker segments of the
// file's first 256 KiB, wherever it lies behind JFIF, ICC or other segments.
//
// Picture files are outside input. Every read is checked against the bytes of the block: offsets
// and lengths that point outside read as zero (integers) or are cut off (byte strings), so hostile
// offsets, counts and truncated blocks never read out of bounds. Only IFD0 and the EXIF directory
// it points to are read, so a directory loop cannot make the reader spin. A block that is absent or damaged is an
// expected condition; a file that exists but cannot be opened or read throws ZelError naming it. Plain functions; safe
// on worker threads.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a picture's EXIF block tells: each value as found, or its default when the tag is absent.
struct ExifData {
    int orientation = 1;    // Orientation, 1 (stored upright) without one
    QByteArray make;        // Make up to its first NUL, without trailing blanks
    QByteArray model;       // Model, likewise
    QByteArray description; // ImageDescription up to its first NUL, in the file's own encoding
    QByteArray xpTitle;     // XPTitle as stored: UTF-16 in little-endian order
    // DateTimeOriginal: invalid without one or without a year; a date without month or day gives the
    // time of the read, an impossible one 1 January 2300 00:00:00.
    QDateTime taken;
};

// The EXIF block of a JPEG file; nothing when it has none that can be read, when the file is missing
// and when it is not a JPEG, whatever its name. A ZelError when it cannot be read (not a regular file).
std::optional<ExifData> readExif(const QString &fileName);
// The EXIF block among the bytes of a JPEG file's start, whatever its name; the fuzzer and the
// readers of PNG and WebP metadata feed bytes through it.
std::optional<ExifData> exifOfBytes(const QByteArray &head);

// The orientation code of a JPEG file's EXIF block, 1 when there is none or the file cannot be read.
int readExifOrientation(const QString &fileName);
// The orientation code of the EXIF block in a JPEG file's bytes, 1 when there is none.
int exifOrientationOfBytes(const QByteArray &data);
// Clockwise degrees that make the picture upright: orientation 3 gives 180, 6 gives 90, 8 gives 270,
// every other code (the mirrored ones too) 0.
int readExifAngle(const QString &fileName);
// The same angle for an orientation code.
int exifAngleOfOrientation(int orientation);
