#pragma once
// What the program asks of the desktop: opening web pages, files and folders, showing a file in
// the file manager, choosing a folder and the trash. An interface so that tests record the
// requests instead of starting anything. Called on the UI thread only.

#include <QString>

class QUrl;
class QWidget;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Opens a web address, a file or a folder with the desktop's handler; true when it started.
    virtual bool open(const QUrl &target) = 0;
    // Shows the file selected in its folder in the file manager. An empty path does nothing.
    virtual void showInFileManager(const QString &file) = 0;
    // Opens the folder itself in the file manager. An empty path does nothing.
    virtual void openFolder(const QString &folder) = 0;
    // The folder dialog starting at start: the chosen folder, or an empty text when cancelled.
    virtual QString selectFolder(const QString &caption, const QString &start, QWidget *parent) = 0;
    // Moves a file or folder to the user's trash; true when it has left its place.
    virtual bool moveToTrash(const QString &path) = 0;
};
