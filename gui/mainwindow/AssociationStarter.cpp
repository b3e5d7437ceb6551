/*
 * Runs a helper process without blocking and reports its end once, in a message box and through
 * finished(). start() launches it, the two QProcess signals lead to report(), and one QProcess
 * serves every run, so runs cannot overlap.
 */
#include "mainwindow/AssociationStarter.h"

#include "mainwindow/MessageBoxes.h"

#include "build/MessageCatalogue.h"

#include <QCoreApplication>
#include <QWidget>

AssociationStarter::AssociationStarter(QWidget *window) : QObject(window), m_window(window)
{
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit && exitCode == 0);
    });
    // A helper that cannot start never emits QProcess::finished, so that case is reported here. A
    // crash emits both signals and is left to the handler above, or it would be reported twice.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            report(false);
    });
}

bool AssociationStarter::start(const QString &helper, const QString &program)
{
    if (m_process.state() != QProcess::NotRunning)
        return false;
    m_program = program;
    m_process.start(helper, {program});
    // True means only that the launch was requested; a failed start is told later by
    // finished(false).
    return true;
}

bool AssociationStarter::startForThisProgram()
{
    return start(QCoreApplication::applicationDirPath() + QStringLiteral("/zelAssoc"),
                 QCoreApplication::applicationFilePath());
}

void AssociationStarter::report(bool registered)
{
    if (registered) {
        showMsg(m_window, Msg::ProjectFilesAssociated, {m_program}, MessageKind::Confirmation, QMessageBox::Ok);
    } else {
        const QString reason = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
        centeredMessageBox(m_window, messageText(Msg::ProductName),
                           QStringLiteral("[Err] ") + (reason.isEmpty() ? m_process.errorString() : reason),
                           MessageKind::Error, QMessageBox::Ok);
    }
    emit finished(registered);
}
