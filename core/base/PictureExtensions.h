#pragma once
// The extensions of the picture files this program reads, lower case with the dot (".jpg"): the one
// list that folder scans, drops, file dialogs and the command line share.

#include <QStringList>

const QStringList &pictureExtensions();
