#pragma once
// Gives a recent project's file a new name. The edit starts with the file's base name; OK keeps
// the dialog open with message 14 when nothing usable is left of the typed name and with 15 when
// a project of that name exists, else it closes with the new path. Called on the UI thread only.

#include <QDialog>

class QLineEdit;

class RenameDialog : public QDialog {
    Q_OBJECT
public:
    // Messages are shown over window.
    explicit RenameDialog(QWidget *window);

    // Fills the dialog for projectPath; exec() then asks.
    void prepare(const QString &projectPath);
    // The path chosen with OK; empty until then.
    const QString &newPath() const { return m_newPath; }
    QLineEdit *nameEdit() const { return m_name; }

    void accept() override;

private:
    QWidget *m_window;
    QLineEdit *m_name;
    QString m_projectPath;
    QString m_newPath;
};
