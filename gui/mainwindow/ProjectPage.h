#pragma once
// The project page: the path of the project being edited, its description, and the recently used
// projects (two-line rows, HistoryRowDelegate). A double-click on an entry asks for that project
// to be opened. Called on the UI thread only.

#include <QWidget>

class ProjectHistory;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QVBoxLayout;

class ProjectPage : public QWidget {
    Q_OBJECT
public:
    explicit ProjectPage(QWidget *parent = nullptr);

    void setCurrentProject(const QString &path);
    QString currentProject() const;
    void showHistory(const ProjectHistory &history);
    QListWidget *historyList() const { return m_history; }
    // The selected recent-projects entry, -1 when none is selected.
    int selectedHistoryIndex() const;
    QPlainTextEdit *description() const { return m_description; }
    // Where the project commands go.
    QVBoxLayout *body() const { return m_body; }

signals:
    void projectChosen(const QString &path);
    void historySelectionChanged();

private:
    QLineEdit *m_current;
    QPlainTextEdit *m_description;
    QListWidget *m_history;
    QVBoxLayout *m_body;
};
