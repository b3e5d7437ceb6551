/*
 * Runs a drop-down window around a ColorPanel, from the release of the press that opened it to one
 * queued finished(). Mouse presses and releases arrive both through the event filter on the panel
 * and its children and through the popup's own handlers; pressed() and released() then judge them
 * by global position. A decision to close goes through requestClose(), whose timer ends in
 * close(), except that a press handed on to the opener's window closes directly. Cancelling and
 * asking for the dialog only set flags, which stay set after the close.
 */
#include "color/ColorPopup.h"

#include "color/ColorButton.h"
#include "color/ColorPanel.h"
#include "color/HexColorEdit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSpinBox>
#include <QWindow>

ColorPopup::ColorPopup(QWidget *opener)
    : QWidget(opener, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_opener(opener),
      m_panel(new ColorPanel(this))
{
    // The shadow is partly transparent and the corners beside it stay unpainted, so the window
    // needs an alpha channel.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(ColorPanel::panelWidth + shadowWidth, ColorPanel::panelHeight + shadowWidth);
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(closeDelayMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_panel->installEventFilter(this);
    // Only children that exist at this point get the filter; a control the panel creates later
    // would need its own.
    for (QWidget *child : m_panel->findChildren<QWidget *>())
        child->installEventFilter(this);
    connect(m_panel, &ColorPanel::closeClicked, this, [this] {
        requestClose();
        emit closeClicked();
    });
    connect(m_panel, &ColorPanel::dialogRequested, this, [this] {
        m_dialogRequested = true;
        requestClose();
    });
}

QPoint ColorPopup::placement(QPoint buttonCentre, QSize popupSize, const QRect &screen)
{
    constexpr int margin = 4;
    QPoint topLeft = buttonCentre - QPoint(2, 2);
    // On a screen spanning 0 to 1920, a popup 200 wide with the button centre at 1900 would run
    // from 1898 to 2098, so it moves to 1920 - 200 - 4 = 1716.
    if (topLeft.x() + popupSize.width() > screen.x() + screen.width())
        topLeft.setX(screen.x() + screen.width() - popupSize.width() - margin);
    if (topLeft.y() + popupSize.height() > screen.y() + screen.height())
        topLeft.setY(screen.y() + screen.height() - popupSize.height() - margin);
    return topLeft;
}

void ColorPopup::requestClose()
{
    // A running timer is left alone, so repeated requests cannot put the close off.
    if (!isClosing())
        m_closeTimer.start();
}

void ColorPopup::releaseOpeningPress(QPoint globalPos)
{
    if (!m_openingPressHeld)
        return;
    // Cleared before judging, so that one release is spent on the opening press and later ones
    // follow the ordinary rules.
    m_openingPressHeld = false;
    if (m_opener && QRect(m_opener->mapToGlobal(QPoint(0, 0)), m_opener->size()).contains(globalPos))
        return;
    const QPoint onPanel = m_panel->mapFromGlobal(globalPos);
    switch (m_panel->partAt(onPanel)) {
    case ColorPanel::Part::HexEdit:
        m_panel->hexEdit()->setFocus();
        m_panel->hexEdit()->selectAll();
        break;
    case ColorPanel::Part::OpacitySpin:
        if (!m_panel->opacitySpin()->isVisible() && !m_panel->isEditing())
            requestClose();
        break;
    case ColorPanel::Part::CloseButton:
        requestClose();
        break;
    case ColorPanel::Part::Elsewhere:
        // The release of a press that began on the button reaches the popup, not the grid under it.
        m_panel->hoverAt(onPanel);
        m_panel->pickHovered();
        if (!m_panel->isEditing())
            requestClose();
        break;
    }
}

bool ColorPopup::isOnPanel(QPoint globalPos) const
{
    return m_panel->rect().contains(m_panel->mapFromGlobal(globalPos));
}

// Null when the opener is gone, when no child widget lies under the point, or when that child is a
// colour button; a left press then falls back to requestClose().
QWidget *ColorPopup::pressTarget(QPoint globalPos) const
{
    QWidget *window = m_opener ? m_opener->window() : nullptr;
    QWidget *under = window ? window->childAt(window->mapFromGlobal(globalPos)) : nullptr;
    return qobject_cast<ColorButton *>(under) ? nullptr : under;
}

void ColorPopup::closeHandingOn(const QMouseEvent *press, QWidget *target)
{
    // Qt replays such a press itself only where the platform grabbed the mouse for the popup.
    setAttribute(Qt::WA_NoMouseReplay);
    // closeEvent() runs inside this call but finished() is only queued, so the popup still exists
    // for the lines below.
    close();
    QWindow *window = target->window()->windowHandle();
    if (!window)
        return;
    const QPointF global = press->globalPosition();
    const QPointF local = window->mapFromGlobal(global);
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, local, global, press->button(),
                                                        press->buttons(), press->modifiers(), press->pointingDevice()));
}

void ColorPopup::pressed(QMouseEvent *event, bool onPanelSurface)
{
    const bool right = event->button() == Qt::RightButton;
    const QPoint globalPos = event->globalPosition().toPoint();
    if (!isOnPanel(globalPos)) {
        if (right)
            cancel();
        QWidget *target = event->button() == Qt::LeftButton ? pressTarget(globalPos) : nullptr;
        if (target)
            closeHandingOn(event, target);
        else if (right || event->button() == Qt::LeftButton)
            requestClose();
        return;
    }
    if (right) {
        // Set before the pick, so that code reacting to the pick already sees isCancelled(). The
        // close itself is left to the release on the panel's surface.
        cancel();
        if (onPanelSurface)
            m_panel->pickHovered();
    }
}

void ColorPopup::released(QWidget *target, QMouseEvent *event)
{
    const QPoint globalPos = event->globalPosition().toPoint();
    if (m_openingPressHeld) {
        releaseOpeningPress(globalPos);
        return;
    }
    if (!isOnPanel(globalPos)) {
        if (event->button() == Qt::LeftButton)
            requestClose();
        return;
    }
    // position() is relative to the widget that got the event, so for the hex entry this detects a
    // drag that ended outside it. The popup's own release handler passes the popup, which matches
    // neither case.
    if (target == m_panel || (target == m_panel->hexEdit() && !target->rect().contains(event->position().toPoint())))
        requestClose();
}

bool ColorPopup::eventFilter(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QWidget *>(watched);
    if (target && event->type() == QEvent::MouseButtonPress)
        pressed(static_cast<QMouseEvent *>(event), target == m_panel);
    else if (target && event->type() == QEvent::MouseButtonRelease)
        released(target, static_cast<QMouseEvent *>(event));
    // The base class returns false, so the control still handles the event after it has been
    // judged here.
    return QWidget::eventFilter(watched, event);
}

void ColorPopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel();
        requestClose();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        requestClose();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ColorPopup::mousePressEvent(QMouseEvent *event)
{
    // Not the base class: it would close the popup at once on a press outside.
    pressed(event, false);
}

void ColorPopup::mouseReleaseEvent(QMouseEvent *event)
{
    released(this, event);
}

void ColorPopup::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Qt may close the window while the timer runs. m_finished is not reset, so finished() is
    // queued once and requestClose() does nothing from here on.
    m_closeTimer.stop();
    if (m_finished)
        return;
    m_finished = true;
    QMetaObject::invokeMethod(this, &ColorPopup::finished, Qt::QueuedConnection);
}

void ColorPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow(0, 0, 0, 70);
    // The bottom strip starts where the right one ends; an overlap would show as a darker patch in
    // the corner.
    painter.fillRect(shadowWidth, ColorPanel::panelHeight, ColorPanel::panelWidth, shadowWidth, shadow);
    painter.fillRect(ColorPanel::panelWidth, shadowWidth, shadowWidth, ColorPanel::panelHeight - shadowWidth, shadow);
}
