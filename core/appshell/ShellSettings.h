#pragma once
// Everything the desktop program remembers between runs in its ini file: developer switches,
// the visual style, the behaviour switches, the last project and folders, and the main window's
// state. read() gives each absent or unreadable key its default; write() stores the keys that are
// kept across runs, in a fixed order (System/Debug and System/jquery are only ever read).

#include "appshell/BehaviourSettings.h"

#include <QDateTime>
#include <QRect>
#include <QString>

class IniFile;

struct ShellSettings {
    bool debug = false;         // developer mode
    bool builtinScript = false; // the plug-in script from the program's built-in copy
    bool carbon = true;         // dark style; false: classic
    BehaviourSettings behaviour;
    QString projectFile;
    QString lastPictFolder;
    QString openPictDialogFolder;
    QString openDialogFolder;
    bool skipResize = false;
    bool showMenuBar = true;
    int captionSet = 0;       // 0 ... CaptionSetCount - 1
    int thumbnailScale = 100; // percent of the normal thumbnail size
    QRect mainGeometry;       // null when never stored
    bool initMax = false;

    static constexpr int captionSetCount = 5;

    // picturesDir and documentDir are the defaults of the remembered folders.
    static ShellSettings read(const IniFile &ini, const QString &picturesDir, const QString &documentDir);
    // lastRun is stored as the time of this close.
    void write(IniFile &ini, const QDateTime &lastRun) const;
};
