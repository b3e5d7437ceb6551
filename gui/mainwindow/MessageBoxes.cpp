/*
 * Places modal message boxes over a window and runs them. showMsg() takes caption and text from
 * the catalogue and passes them to centeredMessageBox(), which blocks in exec() until the user
 * answers.
 */
#include "mainwindow/MessageBoxes.h"

#include "build/MessageCatalogue.h"

namespace {

// Nominal size, used for placing only; the box itself is never resized to it.
constexpr int boxWidth = 375;
constexpr int boxHeight = 140;

} // namespace

QPoint messageBoxTopLeft(const QRect &windowFrame)
{
    // A 1000 x 700 frame at (100, 100) gives (100 + 312, 100 + 280) = (412, 380).
    return {windowFrame.x() + (windowFrame.width() - boxWidth) / 2,
            windowFrame.y() + (windowFrame.height() - boxHeight) / 2};
}

QMessageBox::StandardButton centeredMessageBox(QWidget *window, const QString &caption, const QString &text,
                                               MessageKind kind, QMessageBox::StandardButtons buttons)
{
    const QMessageBox::Icon icon = kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Question;
    QString body = text;
    body.replace(u'\r', u'\n');
    QMessageBox box(icon, caption, body, buttons, window);
    box.setTextFormat(Qt::PlainText);
    // Moved before it is shown, the position is the frame's, and the dialog is not centred.
    if (window)
        box.move(messageBoxTopLeft(window->frameGeometry()));
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton showMsg(QWidget *window, Msg key, const QVariantList &args, MessageKind kind,
                                    QMessageBox::StandardButtons buttons)
{
    return centeredMessageBox(window, messageText(Msg::ProductName), formatMessage(key, args), kind, buttons);
}
