#pragma once
// One thumbnail to make, as a plain value: everything a worker needs, copied from the item on the UI
// thread, so that workers never touch list items.

#include <QSize>
#include <QString>

struct PictureItem;

struct ThumbnailRequest {
    quint64 generation = 0;      // the loader's list generation when the request was made
    PictureItem *item = nullptr; // the item to receive it; compared and used on the UI thread only
    QString fileName;
    int userAngle = 0; // clockwise, added to the EXIF angle
    bool exifRotation = true;
    QSize box{180, 160}; // the thumbnail is fitted into this
    bool smooth = false; // resample instead of picking the nearest pixels
};
