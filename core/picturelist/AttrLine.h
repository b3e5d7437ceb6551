#pragma once
// The attribute line: one picture as one text line, the form in which the picture list travels
// inside project files. Every field, the last included, ends with U+0019:
//   FileName, state "btnId, UserAngle,CropRSV1,L|T|R|B,r,r,r,r", URL, Target, Topic, Title,
//   the eight reserved texts (last first), then one field per memo line.

#include "picturelist/ThumbInfo.h"

inline constexpr QChar AttrSeparator = QChar(0x19);

QString MakeAttrLine(const TThumbInfo &info);

// The fields of a line; empty when the line carries none (such a line is skipped by readers).
QStringList SplitAttrLine(const QString &line);

// Applies fields 2 and later to an item whose FileName (field 1) is already set. Lines with fewer
// than 13 fields carry only the path.
void ApplyAttrFields(const QStringList &fields, TThumbInfo &info);
