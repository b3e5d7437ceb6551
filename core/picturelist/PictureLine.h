#pragma once
// The attribute line: one picture as one text line, the form in which the picture list travels
// inside project files. Every field, the last included, ends with U+0019:
//   fileName, state "buttonId, userAngle,cropTag,L|T|R|B,r,r,r,r", url, Target, Topic, Title,
//   the eight reserved texts (last first), then one field per memo line.

#include "picturelist/PictureItem.h"

inline constexpr QChar pictureLineSeparator = QChar(0x19);

QString makePictureLine(const PictureItem &info);

// Whether a picture line can hold the path: the separator itself (a legal character in Linux file
// names) would split it into other fields and name another file.
inline bool isStorablePicturePath(const QString &path)
{
    return !path.contains(pictureLineSeparator);
}

// The fields of a line; empty when the line carries none (such a line is skipped by readers).
QStringList splitPictureLine(const QString &line);

// Applies fields 2 and later to an item whose fileName (field 1) is already set. Lines with fewer
// than 13 fields carry only the path.
void applyPictureFields(const QStringList &fields, PictureItem &info);
