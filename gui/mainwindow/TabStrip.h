#pragma once
// The strip of buttons at the top of the main window: the page buttons (shown pressed for the
// current page), then groups of command buttons that later parts fill. The picture group is
// visible only while the picture-list page is shown. Called on the UI thread only.

#include <QWidget>

class QAction;
class QButtonGroup;
class QHBoxLayout;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    enum class Group { Settings, Project, Picture };

    explicit TabStrip(QWidget *parent = nullptr);

    // One page button per page, in page order: pressing it triggers the page's action.
    void addPageButton(const QString &text, QAction *action);
    // A command button showing action's text and state.
    void addButton(Group group, QAction *action);
    // Presses the page's button; the picture group shows on page 0 only.
    void setCurrentPage(int page);
    int currentPage() const;

private:
    QHBoxLayout *m_layout;
    QButtonGroup *m_pages;
    QWidget *m_groups[3];
};
