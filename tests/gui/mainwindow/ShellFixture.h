#pragma once
// A main window on temporary user folders (the build tree's program folder with its rsc/), with
// desktop services that record what they are asked and a helper that answers message boxes.

#include "mainwindow/DesktopServices.h"
#include "mainwindow/MainWindow.h"

#include <QMessageBox>
#include <QPoint>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>

class FakeDesktop : public DesktopServices {
public:
    bool open(const QUrl &target) override;
    void showInFileManager(const QString &file) override;
    void openFolder(const QString &folder) override;
    QString selectFolder(const QString &caption, const QString &start, QWidget *parent) override;
    // Records the path and the files inside it, then deletes it.
    bool moveToTrash(const QString &path) override;

    // Every target asked for, opened or not.
    QList<QUrl> opened;
    // What open answers: false stands for a browser that did not start.
    bool openSucceeds = true;
    // What the folder dialog answers (empty: cancelled).
    QString folderToChoose;
    // The paths shown in the file manager.
    QStringList foldersShown;
    QStringList trashed;
    QStringList filesTrashed;
};

// Answers the next message box that has the button with it, and keeps what the box showed.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer);

    int count = 0;
    QString title;
    QString text;
    QPoint position;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;

private:
    void answerOpenBox();

    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
};

// Waits until the picture page's thumbnails are made: a close is refused while decodes run.
bool waitForThumbnails(MainWindow &window);

class ShellFixture {
public:
    ShellFixture();

    QString home() const { return m_home.path(); }
    AppFolders folders() const;
    // The ini file's text, as a user might have written it.
    void writeIni(const QByteArray &text) const;
    QString makeFile(const QString &name, const QByteArray &bytes = {}) const;
    // A project file without pictures (a copy of the factory standard settings).
    QString makeProject(const QString &name) const;
    // A window as the program makes it: constructed, initialised with arguments, shown, and
    // waited for until its first-show step has run.
    std::unique_ptr<MainWindow> start(const QStringList &arguments = {"zelHTML5Gallery"});

    FakeDesktop desktop;

private:
    QTemporaryDir m_home;
};
