#pragma once
// The page "動作環境": the page header layout of the gallery (developer mode only), and the
// program's behaviour switches: update check (with "今すぐ確認"), reopening the last project, the
// watermark and its text, resetting everything at exit, scoping the style-sheet classes, the demo
// output (developer mode only), keeping same-size JPEG pictures, and the button that associates
// project files with the program.
// UI thread only.

#include "appshell/BehaviourSettings.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class BehaviourPage : public QWidget {
    Q_OBJECT

public:
    explicit BehaviourPage(QWidget *parent = nullptr);

    // The switches of this page; the others (template choice and size keeping) come from base.
    BehaviourSettings behaviour(const BehaviourSettings &base) const;
    void showBehaviour(const BehaviourSettings &behaviour);
    // Shows or hides what only developers see; hidden switches keep working.
    // The update switch and its 今すぐ確認 button (shown only where the build names an update server).
    void setUpdateCheckShown(bool shown);
    void setDeveloperControlsShown(bool shown);

    QPushButton *checkUpdateButton() const { return m_checkUpdate; }
    QPushButton *associateButton() const { return m_associate; }

private:
    QWidget *m_pageHeader;
    QCheckBox *m_demoMode = nullptr;
    QLineEdit *m_watermarkText;
    QPushButton *m_checkUpdate;
    QPushButton *m_associate;
};
