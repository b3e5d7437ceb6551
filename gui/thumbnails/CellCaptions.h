#pragma once
// The texts of a cell: its caption lines and its hint.

#include "picturelist/PictureItem.h"
#include "thumbnails/GridOptions.h"

#include <QStringList>

int captionLineCount(CaptionSet captions);
// "12.3KB" below 1,048,576 bytes, else "1.2MB".
QString fileSizeText(qint64 bytes);
// The caption lines of the item at a list position, in drawing order.
QStringList captionTexts(const PictureItem &item, int position, const GridOptions &options);
// True when the captions already say everything a hint would.
bool captionsMakeHintNeedless(CaptionSet captions);
// The hint format filled in, lines separated by "\n"; the crop, when the picture has one, and a
// reason why the file could not be read, when there is one, are added as last lines.
QString hintText(const PictureItem &item, const GridOptions &options, const QString &readError);
