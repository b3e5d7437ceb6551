#pragma once
// The files the add commands and drops leave out: files that exist but that no reader takes (a text
// file named .png, random bytes, a FIFO), each with the reason the user is told. A missing file is not
// refused: it joins the list and shows as not found, as a picture a project names does.
// Reads the first bytes of each file; UI thread.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

struct RefusedPicture {
    QString path;
    QString reason;
};

// Removes the refused files from paths and returns them, in their order.
QList<RefusedPicture> takeRefusedPictures(QStringList &paths);

// One box naming every refused file with its reason; nothing when none was refused.
void tellRefusedPictures(QWidget *window, const QList<RefusedPicture> &refused);
