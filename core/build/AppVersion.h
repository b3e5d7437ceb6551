#pragma once
// The program's version, one number for the desktop program, the command line and the update
// check, taken from the build's project version.

#include <QString>

struct AppVersion {
    quint32 major = 0;
    quint32 minor = 0;
    quint32 revision = 0;
    quint32 build = 0;

    static AppVersion current();
    // "major.minor.revision.build"
    QString longVersion() const;
    // "major.minor.revision", shown in the about window
    QString shortVersion() const;
};
