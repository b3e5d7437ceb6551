/*
 * Builds the project page and fills its list of recent projects. showHistory adds one row per
 * history entry, in history order, and selectedHistoryIndex hands a row number back as an index
 * into that same history, so the list must be shown again whenever the history changes. The page
 * opens nothing itself: a double-click or a change of selection only leaves it as a signal.
 */
#include "mainwindow/ProjectPage.h"

#include "mainwindow/HistoryRowDelegate.h"

#include "appshell/ProjectHistory.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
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
    // The view measures one row and takes its size for the others, so the delegate must give all
    // rows the same height.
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
    // m_body was created without a parent; adding it here hands its ownership to the page's
    // layout.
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
    // All rows in one insertion, then their data without a signal each: a history of many thousand
    // entries shows in time linear in its length.
    QStringList names;
    names.reserve(history.size());
    QList<ProjectHistory::Entry> entries;
    entries.reserve(history.size());
    for (int i = 0; i < history.size(); ++i) {
        entries.append(history.entry(i));
        // Only the last suffix is cut off: "trip.2.abc" is listed as "trip.2".
        names.append(QFileInfo(entries.last().path).completeBaseName());
    }
    // Clearing drops the selection too, so selectedHistoryIndex gives -1 right after a refresh.
    m_history->clear();
    m_history->addItems(names);
    // The block must start after clear and addItems: the view learns of removed and inserted rows
    // through the model's signals and would miss them otherwise.
    const QSignalBlocker quiet(m_history->model());
    for (int i = 0; i < entries.size(); ++i) {
        QListWidgetItem *item = m_history->item(i);
        item->setData(HistoryRowDelegate::pathRole, entries.at(i).path);
        item->setData(HistoryRowDelegate::countRole, entries.at(i).count);
        item->setToolTip(entries.at(i).path);
    }
}

int ProjectPage::selectedHistoryIndex() const
{
    const QList<QListWidgetItem *> selected = m_history->selectedItems();
    return selected.isEmpty() ? -1 : m_history->row(selected.first());
}
