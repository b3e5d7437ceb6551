#pragma once
// The developer page, reachable in developer mode only: the diagnostic log, and a button that
// writes the program's built-in copy of the plug-in script to aa.js in the working folder.
// Called on the UI thread only.

#include <QWidget>

class QListWidget;

class DeveloperPage : public QWidget {
    Q_OBJECT
public:
    explicit DeveloperPage(QWidget *parent = nullptr);

    // Appends a line and selects it.
    void addLine(const QString &line);
    QListWidget *log() const { return m_log; }

private:
    void writeBuiltinScript();

    QListWidget *m_log;
};
