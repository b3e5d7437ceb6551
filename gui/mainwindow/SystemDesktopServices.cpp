/*
 * Carries out desktop requests through Qt and, for showing a file, the session bus. Folders and
 * the file manager fallback both go through open, so they end at the desktop's URL handler.
 */
#include "mainwindow/SystemDesktopServices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// Blocks the caller for up to 5000 ms. An error or a timeout comes back as a message of another
// type than ReplyMessage and so counts as false.
bool showItemsOverDBus(const QString &path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool SystemDesktopServices::open(const QUrl &target)
{
    return QDesktopServices::openUrl(target);
}

void SystemDesktopServices::showInFileManager(const QString &file)
{
    // The bus call runs only for a non-empty path, and its success ends the work here.
    if (file.isEmpty() || showItemsOverDBus(file))
        return;
    // The fallback opens the containing folder without selecting the file: for /a/b/c.jpg it opens
    // /a/b.
    open(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

void SystemDesktopServices::openFolder(const QString &folder)
{
    if (!folder.isEmpty())
        open(QUrl::fromLocalFile(folder));
}

QString SystemDesktopServices::selectFolder(const QString &caption, const QString &start, QWidget *parent)
{
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

bool SystemDesktopServices::moveToTrash(const QString &path)
{
    return QFile::moveToTrash(path);
}
