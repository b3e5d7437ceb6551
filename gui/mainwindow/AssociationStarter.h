#pragma once
// Registers project files with the desktop by running zelAssoc beside the program, with the
// program's own path as its one argument (passed as an argument, so a path with blanks stays
// whole). Message 36 is shown once zelAssoc has ended successfully; when it fails, its error
// output is shown instead. The window stays usable while it runs.
// Called on the UI thread only.

#include <QObject>
#include <QProcess>

class QWidget;

class AssociationStarter : public QObject {
    Q_OBJECT
public:
    explicit AssociationStarter(QWidget *window);

    // Starts helper for program; false when one is still running.
    bool start(const QString &helper, const QString &program);
    // zelAssoc beside the running program, for the running program.
    bool startForThisProgram();

signals:
    // The helper has ended (or could not start); registered when it reported success.
    void finished(bool registered);

private:
    void report(bool registered);

    QWidget *m_window;
    QProcess m_process;
    QString m_program;
};
