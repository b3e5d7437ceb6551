#pragma once
// What the commands of the main window ask of the window itself: the widget their dialogs, message
// boxes and shortcuts belong to, the status line, the developer log, the window caption, the style,
// the picture page, and opening projects and help pages. The commands get the project, the settings
// and the pages they work on directly; this is all they need of the window beyond that. Called on
// the UI thread only.

#include <QString>

class QWidget;

class WindowServices {
public:
    // Whether opening a project first asks to save the open one.
    enum class SaveQuestions { Ask, Skip };

    virtual ~WindowServices() = default;

    // The window: the parent of dialogs and message boxes, the owner of window-wide shortcuts.
    virtual QWidget *dialogParent() = 0;
    virtual void showStatus(const QString &text) = 0;
    // A line of the developer log.
    virtual void showLog(const QString &line) = 0;
    // The caption names the project at path (none for an empty path).
    virtual void showProjectName(const QString &path) = 0;
    virtual bool isCarbon() const = 0;
    virtual void showPictureList() = 0;
    // Opens path as the current project (an empty path: a new project); true when a project file
    // was loaded.
    virtual bool openProject(const QString &path, SaveQuestions questions) = 0;
    // Opens a page of the help folder in the browser, or names the missing page.
    virtual void openHelpPage(const QString &page) = 0;
};
