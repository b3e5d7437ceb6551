#pragma once
// One picture of the list with what the user typed for it. Items are created and owned by the
// list model (PictureList) and handled everywhere else through PictureItem *; they stay valid until
// the list is cleared or destroyed. Used on the UI thread only.

#include "base/Rect.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <array>

struct PictureText {
    QStringList description;
    QString title;
    QString topic;
    QString url;
    QString target;
    std::array<QString, 8> reserved;
};

struct PictureItem {
    QString fileName;
    QImage thumbnail;
    int width = 0;
    int height = 0;
    bool selected = false;
    bool loading = false;
    int serial = 0;
    int buttonId = 0;
    int exifAngle = 0;
    int userAngle = 0;
    PictureText text;
    Rect cropRect;
    QString cropTag = QStringLiteral("crop");
    QDateTime time;
    QDateTime updated;
    qint64 size = 0;
    bool notFound = false;
    QString sortText;
};

// Fills time, updated and size from the file. A missing file marks the item notFound with the
// current time and size 0; anything but a readable regular file (a FIFO, a device, a folder) leaves
// the fields alone. Never opens the file. True when read.
bool readFileStamp(PictureItem &info);

// The position of the first item with exactly this path (paths compare case-sensitively); -1 when none has it.
int indexOfFile(const QList<PictureItem *> &items, const QString &path);
