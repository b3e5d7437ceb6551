/*
 * Asks for a project's new name and turns it into a path. prepare must run before each exec, as it
 * sets the path that accept checks the typed name against. The check itself is
 * ProjectSession::checkRename; the dialog only shows its message or keeps its result, and the
 * caller does the renaming with newPath.
 */
#include "mainwindow/RenameDialog.h"
#include "base/FileNames.h"

#include "mainwindow/MessageBoxes.h"

#include "appshell/ProjectSession.h"
#include "build/FileNameRoutines.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RenameDialog::RenameDialog(QWidget *window) : QDialog(window), m_window(window), m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("renameDialog"));
    setWindowTitle(QStringLiteral("名前を変更"));
    auto *label = new QLabel(QStringLiteral("プロジェクト名を編集してください(&E)"), this);
    label->setBuddy(m_name);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &RenameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void RenameDialog::prepare(const QString &projectPath)
{
    m_projectPath = projectPath;
    // Without this, a dialog used again and then cancelled would still report the path of the
    // previous rename.
    m_newPath.clear();
    m_name->setText(baseNameOf(projectPath));
    m_name->selectAll();
    m_name->setFocus();
}

void RenameDialog::accept()
{
    const ProjectSession::RenameCheck check = ProjectSession::checkRename(m_projectPath, m_name->text());
    // Returning without QDialog::accept keeps the dialog open with the typed text unchanged, so
    // the user can correct it.
    if (check.message) {
        showMsg(m_window, *check.message, {check.cleanName}, MessageKind::Confirmation, QMessageBox::Ok);
        return;
    }
    m_name->setText(check.cleanName);
    m_newPath = check.newPath;
    QDialog::accept();
}
