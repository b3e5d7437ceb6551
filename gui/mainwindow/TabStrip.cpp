/*
 * Lays out the page buttons and three command groups in one row and keeps the pressed button in
 * step with the current page. A button's id in m_pages is its page number, so addPageButton has to
 * be called in page order. A click triggers the page's action; setCurrentPage then only changes
 * what the strip shows.
 */
#include "mainwindow/TabStrip.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr int stripHeight = 34;

QWidget *newGroup(QWidget *parent)
{
    auto *group = new QWidget(parent);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return group;
}

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this)), m_pages(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("tabStrip"));
    setFixedHeight(stripHeight);
    // A narrow window cuts the strip off at the right instead of being held wide by it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setSpacing(2);
    for (QWidget *&group : m_groups) {
        group = newGroup(this);
        m_layout->addWidget(group);
        m_layout->addSpacing(12);
    }
    m_layout->addStretch();
}

void TabStrip::addPageButton(const QString &text, QAction *action)
{
    auto *button = new QToolButton(this);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(84);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    // The id is the count before adding, so the first button gets 0.
    m_pages->addButton(button, int(m_pages->buttons().size()));
    // Page buttons go in front of the groups already in the layout: the third one makes the count
    // 3 and is inserted at index 2, right after the first two.
    m_layout->insertWidget(int(m_pages->buttons().size()) - 1, button);
    if (m_pages->buttons().size() == 1)
        button->setChecked(true);
}

void TabStrip::addButton(Group group, QAction *action)
{
    auto *button = new QToolButton(m_groups[int(group)]);
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    m_groups[int(group)]->layout()->addWidget(button);
}

void TabStrip::setCurrentPage(int page)
{
    if (QAbstractButton *button = m_pages->button(page)) {
        // setChecked does not emit clicked, so the page's action is not triggered again from here.
        button->setChecked(true);
    } else if (QAbstractButton *pressed = m_pages->checkedButton()) {
        // A page without a button (the developer log): no button is shown pressed.
        m_pages->setExclusive(false);
        // An exclusive group refuses to uncheck its pressed button, hence the switch around this
        // line. Afterwards currentPage gives -1.
        pressed->setChecked(false);
        m_pages->setExclusive(true);
    }
    m_groups[int(Group::Picture)]->setVisible(page == 0);
}

int TabStrip::currentPage() const
{
    return m_pages->checkedId();
}
