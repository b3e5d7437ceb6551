#include "mainwindow/ProjectPage.h"

#include "appshell/ProjectHistory.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int PathRole = Qt::UserRole;

// The entry's base name, then its count and folder on a second line.
QString entryText(const ProjectHistory::Entry &entry)
{
    const QFileInfo file(entry.path);
    return QStringLiteral("%1\n    画像数:%2   フォルダ:%3")
        .arg(file.completeBaseName(), entry.count.rightJustified(3, u' '), file.path());
}

} // namespace

ProjectPage::ProjectPage(QWidget *parent)
    : QWidget(parent), m_current(new QLineEdit(this)), m_history(new QListWidget(this)), m_body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("pageProject"));
    m_current->setReadOnly(true);
    m_current->setObjectName(QStringLiteral("EdLastProject"));
    m_history->setObjectName(QStringLiteral("HistoryBox1"));
    m_history->setAlternatingRowColors(true);
    auto *currentLabel = new QLabel(QStringLiteral("編集中のプロジェクト"), this);
    auto *historyLabel = new QLabel(QStringLiteral("最近開いたプロジェクト(&R)"), this);
    historyLabel->setBuddy(m_history);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(currentLabel);
    layout->addWidget(m_current);
    layout->addSpacing(8);
    layout->addWidget(historyLabel);
    layout->addWidget(m_history, 1);
    layout->addLayout(m_body);
    connect(m_history, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit projectChosen(item->data(PathRole).toString()); });
}

void ProjectPage::setCurrentProject(const QString &path)
{
    m_current->setText(path);
}

QString ProjectPage::currentProject() const
{
    return m_current->text();
}

void ProjectPage::showHistory(const ProjectHistory &history)
{
    m_history->clear();
    for (int i = 0; i < history.size(); ++i) {
        const ProjectHistory::Entry entry = history.entry(i);
        auto *item = new QListWidgetItem(entryText(entry), m_history);
        item->setData(PathRole, entry.path);
        item->setToolTip(entry.path);
    }
}
