#include "mainwindow/ProjectPage.h"

#include "mainwindow/HistoryRowDelegate.h"

#include "appshell/ProjectHistory.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ProjectPage::ProjectPage(QWidget *parent)
    : QWidget(parent), m_current(new QLineEdit(this)), m_description(new QPlainTextEdit(this)),
      m_history(new QListWidget(this)), m_body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("pageProject"));
    m_current->setReadOnly(true);
    m_current->setObjectName(QStringLiteral("currentProjectEdit"));
    m_description->setObjectName(QStringLiteral("projectDescriptionEdit"));
    m_history->setObjectName(QStringLiteral("projectHistoryList"));
    m_history->setItemDelegate(new HistoryRowDelegate(m_history));
    m_history->setUniformItemSizes(true);
    auto *currentLabel = new QLabel(QStringLiteral("編集中のプロジェクト"), this);
    currentLabel->setBuddy(m_current);
    auto *descriptionLabel = new QLabel(QStringLiteral("プロジェクトの説明"), this);
    descriptionLabel->setBuddy(m_description);
    auto *historyLabel = new QLabel(QStringLiteral("最近開いたプロジェクト(&R)"), this);
    historyLabel->setBuddy(m_history);
    // Lists take no name from their label.
    m_history->setAccessibleName(QStringLiteral("最近開いたプロジェクト"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(currentLabel);
    layout->addWidget(m_current);
    layout->addSpacing(8);
    layout->addWidget(descriptionLabel);
    layout->addWidget(m_description, 1);
    layout->addSpacing(8);
    layout->addWidget(historyLabel);
    layout->addWidget(m_history, 3);
    layout->addLayout(m_body);
    connect(m_history, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit projectChosen(item->data(HistoryRowDelegate::pathRole).toString()); });
    connect(m_history, &QListWidget::itemSelectionChanged, this, &ProjectPage::historySelectionChanged);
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
        auto *item = new QListWidgetItem(QFileInfo(entry.path).completeBaseName(), m_history);
        item->setData(HistoryRowDelegate::pathRole, entry.path);
        item->setData(HistoryRowDelegate::countRole, entry.count);
        item->setToolTip(entry.path);
    }
}

int ProjectPage::selectedHistoryIndex() const
{
    const QList<QListWidgetItem *> selected = m_history->selectedItems();
    return selected.isEmpty() ? -1 : m_history->row(selected.first());
}
