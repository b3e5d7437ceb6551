#pragma once
// One picture of the list with what the user typed for it. Items are created and owned by the
// list model (TCustomImgLS) and handled everywhere else through PThumbInfo; they stay valid until
// the list is cleared or destroyed. Used on the UI thread only.

#include "base/Rect.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <array>

struct TUserInfo {
    QStringList memoLS;
    QString Title;
    QString Topic;
    QString URL;
    QString Target;
    std::array<QString, 8> rsv;
};

struct TThumbInfo {
    QString FileName;
    QImage bmp;
    int Width = 0;
    int Height = 0;
    bool Selected = false;
    bool InThread = false;
    int pid = 0;
    int btnId = 0;
    int ExifAngle = 0;
    int UserAngle = 0;
    TUserInfo user;
    TRect CropR;
    QString CropRSV1 = QStringLiteral("crop");
    QDateTime Time;
    QDateTime Updated;
    qint64 Size = 0;
    bool NotFound = false;
    QString CompareDt;
};

using PThumbInfo = TThumbInfo *;

// Fills Time, Updated and Size from the file. A missing file marks the item NotFound with the
// current time and size 0; a file that cannot be opened leaves the fields alone. True when read.
bool ReadFileStamp(TThumbInfo &info);

// The file name without folder and without its last extension: "Photo.2012.jpg" gives "Photo.2012".
QString TitleFromFileName(const QString &path);
