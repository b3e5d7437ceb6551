#include "mainwindow/UpdateOffer.h"

#include "build/ServerAddresses.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/MessageBoxes.h"

#include <QSettings>
#include <QUrl>

UpdateOffer::UpdateOffer(QWidget *window, DesktopServices &desktop)
    : QObject(window), m_window(window), m_desktop(desktop),
      m_store(std::make_unique<QSettings>(QStringLiteral("TallowbySoft"), QStringLiteral("ZelSlider")))
{
    m_downloadPage = configuredServers().downloadPage;
    makeCheck(configuredServers().updateServer);
}

UpdateOffer::~UpdateOffer() = default;

void UpdateOffer::makeCheck(const QUrl &server)
{
    m_server = server;
    m_check = std::make_unique<UpdateCheck>(server, *m_store);
    connect(m_check.get(), &UpdateCheck::finished, this, &UpdateOffer::tell);
}

void UpdateOffer::setServer(const QUrl &server, const QUrl &downloadPage, const QString &storeFile)
{
    m_downloadPage = downloadPage;
    m_check.reset();
    m_store = std::make_unique<QSettings>(storeFile, QSettings::IniFormat);
    makeCheck(server);
}

void UpdateOffer::start(bool forced, QWidget *parent)
{
    if (m_check->isRunning())
        return;
    m_forced = forced;
    m_parent = parent;
    m_check->start(forced);
}

void UpdateOffer::tell(const UpdateCheck::Result &result)
{
    QWidget *over = m_parent ? m_parent.data() : m_window;
    switch (result.outcome) {
    case UpdateCheck::Outcome::Newer:
        if (showMsg(over, Msg::NewVersionAvailable, {result.version}, MessageKind::Confirmation,
                    QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            m_desktop.open(m_downloadPage);
        break;
    case UpdateCheck::Outcome::Latest:
        if (m_forced)
            showMsg(over, Msg::NoUpdate, {}, MessageKind::Confirmation, QMessageBox::Ok);
        break;
    case UpdateCheck::Outcome::Failed:
        if (m_forced)
            showMsg(over, Msg::UpdateCheckFailed, {result.error}, MessageKind::Error, QMessageBox::Ok);
        break;
    case UpdateCheck::Outcome::NotDue:
        break;
    }
    emit done(result.outcome);
}
