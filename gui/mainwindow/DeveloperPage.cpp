/*
 * Shows a log list and a button that saves the built-in script. The outcome of each save goes into
 * the same log through addLine().
 */
#include "mainwindow/DeveloperPage.h"

#include "BuiltinSliderScript.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

DeveloperPage::DeveloperPage(QWidget *parent) : QWidget(parent), m_log(new QListWidget(this))
{
    setObjectName(QStringLiteral("pageDeveloper"));
    m_log->setObjectName(QStringLiteral("developerLog"));
    auto *writeScript = new QPushButton(QStringLiteral("Button1"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(writeScript);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_log, 1);
    layout->addLayout(buttons);
    connect(writeScript, &QPushButton::clicked, this, &DeveloperPage::writeBuiltinScript);
}

void DeveloperPage::addLine(const QString &line)
{
    m_log->addItem(line);
    // Selecting the newest line also scrolls it into view.
    m_log->setCurrentRow(m_log->count() - 1);
}

void DeveloperPage::writeBuiltinScript()
{
    const QString fileName = QDir::current().filePath(QStringLiteral("aa.js"));
    QSaveFile file(fileName);
    // QSaveFile replaces aa.js only in commit(), which is reached only after a successful write,
    // so a failure before that leaves an existing file as it was.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(zel::builtinSliderScript().toUtf8()) >= 0 && file.commit();
    addLine(written ? QStringLiteral("wrote %1").arg(fileName) : QStringLiteral("cannot write %1").arg(fileName));
}
