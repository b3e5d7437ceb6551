#pragma once
// The colour panel as a drop-down window of a colour button: a Qt::Popup, so that Qt's grab brings
// it every mouse press and key press of the desktop until it closes (a press elsewhere is taken by
// the popup and not passed on, so a second colour button pressed meanwhile only closes this one).
// It decides when to close, after the rules of the colour buttons:
//   Enter: close. Esc: cancel and close.
//   left press or release on the grid: pick the hovered colour (the grid does that itself).
//   right press inside: cancel; the hovered colour is picked but not applied.
//   left or right press, or left release, outside the panel: close (a right press cancels). A
//   left press on a control of the opener's window, other than a colour button, closes the popup
//   at once and hands the press on to that window (whatever the platform would replay), so that
//   OK or キャンセル act on the same click. Every other close waits for the timer below and
//   hands nothing on.
//   any button released on the panel's own surface (not on one of its controls): close.
//   the release of the press that opened the popup, outside the button: over the hex entry it
//   focuses it; over the opacity spin it closes only when the spin is hidden and the user is not
//   editing; over the close button it closes; elsewhere it closes unless the user is editing.
//   release on the hex entry outside its own rectangle (a drag out of it): close.
//   the close button: close, then closeClicked. "色作成": ask for the dialog, close.
// Each close request starts a 100 ms timer, once; when it fires the window closes and finished()
// is queued. Qt may also close the window itself (closing all popups): that finishes it too.
// UI thread only.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ColorPanel;

class ColorPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int closeDelayMs = 100;
    // Room for the drop shadow at the right and the bottom.
    static constexpr int shadowWidth = 4;

    // opener: the colour button; its rectangle is where the opening press may end without effect.
    explicit ColorPopup(QWidget *opener);

    // The top-left corner of a popup of the given size opened by a button whose centre is at
    // buttonCentre: the centre minus (2, 2), moved back inside screen (minus 4 pixels) where the
    // popup would pass its right or bottom edge.
    static QPoint placement(QPoint buttonCentre, QSize popupSize, const QRect &screen);

    ColorPanel *panel() const { return m_panel; }
    // Whether the press that opened the popup is still held; its release is judged by the rules above.
    void setOpeningPressHeld(bool held) { m_openingPressHeld = held; }
    bool isOpeningPressHeld() const { return m_openingPressHeld; }
    void releaseOpeningPress(QPoint globalPos);
    void requestClose();
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool isDialogRequested() const { return m_dialogRequested; }
    bool isClosing() const { return m_closeTimer.isActive() || m_finished; }

signals:
    // The window has closed; queued, so the receiver may free the popup or open a dialog.
    void finished();
    void closeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isOnPanel(QPoint globalPos) const;
    // The widget under a left press outside the panel that the press is to reach, if any.
    QWidget *pressTarget(QPoint globalPos) const;
    void closeHandingOn(const QMouseEvent *press, QWidget *target);
    void pressed(QMouseEvent *event, bool onPanelSurface);
    void released(QWidget *target, QMouseEvent *event);

    QPointer<QWidget> m_opener;
    ColorPanel *m_panel;
    QTimer m_closeTimer;
    bool m_openingPressHeld = false;
    bool m_cancelled = false;
    bool m_dialogRequested = false;
    bool m_finished = false;
};
