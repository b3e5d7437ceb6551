#pragma once
// The desktop services of the running session: the desktop's URL handlers, the file manager over
// D-Bus (org.freedesktop.FileManager1, falling back to opening the folder), Qt's folder dialog and
// the freedesktop trash.

#include "mainwindow/DesktopServices.h"

class SystemDesktopServices : public DesktopServices {
public:
    bool open(const QUrl &target) override;
    void showInFileManager(const QString &file) override;
    void openFolder(const QString &folder) override;
    QString selectFolder(const QString &caption, const QString &start, QWidget *parent) override;
    bool moveToTrash(const QString &path) override;
};
