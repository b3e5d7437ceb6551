#pragma once
// The project page: the path of the project being edited and the recently used projects.
// A double-click on an entry asks for that project to be opened. Called on the UI thread only.

#include <QWidget>

class ProjectHistory;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

class ProjectPage : public QWidget {
    Q_OBJECT
public:
    explicit ProjectPage(QWidget *parent = nullptr);

    void setCurrentProject(const QString &path);
    QString currentProject() const;
    void showHistory(const ProjectHistory &history);
    QListWidget *historyList() const { return m_history; }
    // Where the project commands and the project description go.
    QVBoxLayout *body() const { return m_body; }

signals:
    void projectChosen(const QString &path);

private:
    QLineEdit *m_current;
    QListWidget *m_history;
    QVBoxLayout *m_body;
};
