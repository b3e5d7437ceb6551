#pragma once
// What the design settings dialog is given by the program that shows it: its folders, the
// developer switch, the open project's name and the two actions of the behaviour page, and the
// desktop services it uses (replaceable, so tests record instead of showing message boxes).
// Empty functions take the defaults named below.

#include <QString>
#include <functional>

class QUrl;
class QWidget;

struct DesignDialogContext {
    QString rscFolder;      // the resource folder, ending with "/": stdSetting.zel, samples/, ctrl/
    QString stdSettingFile; // the user's standard settings, written when the dialog is closed with OK
    QString helpDir;        // ending with "/": F1 opens setting.html there
    bool debug = false;     // developer mode: page header, demo output, size keeping, template tools

    // The open project's file; its name is proposed by "ひな形として保存". Default: none.
    std::function<QString()> projectFileName;
    // "今すぐ確認": the forced update check, which tells the user its outcome. Without it the update
    // switch and the button are not shown (a build without an update server).
    std::function<void(QWidget *dialog)> checkForUpdate;
    // The association button: starts the association helper and tells the user. Default: nothing.
    std::function<void(QWidget *dialog)> associateProjectFiles;

    // An error for the user. Default: a message box with the product name as caption.
    std::function<void(QWidget *parent, const QString &text)> showError;
    // The file to save a template as, proposing a name; empty when cancelled. Default: a save dialog.
    std::function<QString(QWidget *parent, const QString &proposedName)> chooseTemplateFile;
    // Opens the help page. Default: the desktop's handler.
    std::function<bool(const QUrl &page)> openUrl;
};
