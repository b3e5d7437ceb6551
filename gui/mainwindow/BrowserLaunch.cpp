/*
 * Hands an address to the desktop's handler and, when that fails, names it in an error box before
 * returning false.
 */
#include "mainwindow/BrowserLaunch.h"

#include "mainwindow/DesktopServices.h"
#include "mainwindow/MessageBoxes.h"

#include <QUrl>

bool openInBrowser(DesktopServices &desktop, const QUrl &target, QWidget *window)
{
    if (desktop.open(target))
        return true;
    const QString name = target.isLocalFile() ? target.toLocalFile() : target.toString();
    showMsg(window, Msg::BrowserNotStarted, {name}, MessageKind::Error, QMessageBox::Ok);
    return false;
}
