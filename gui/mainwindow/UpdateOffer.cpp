/*
 * Runs one update check at a time and turns its result into message boxes. A request passes
 * through start to the UpdateCheck, whose finished signal leads to tell. That method shows the
 * message, emits done and then starts a forced request that came in meanwhile. The flag and parent
 * stored by start are what tell reads when the result arrives.
 */
#include "mainwindow/UpdateOffer.h"

#include "build/ServerAddresses.h"
#include "mainwindow/BrowserLaunch.h"
#include "mainwindow/MessageBoxes.h"

#include <QSettings>
#include <QUrl>
#include <utility>

UpdateOffer::UpdateOffer(QWidget *window, DesktopServices &desktop)
    : QObject(window), m_window(window), m_desktop(desktop),
      m_store(std::make_unique<QSettings>(QStringLiteral("TallowbySoft"), QStringLiteral("ZelSlider")))
{
    m_downloadPage = configuredServers().downloadPage;
    makeCheck(configuredServers().updateServer);
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the full
// type to delete it.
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
    // The check was built on *m_store, so it has to go before the store is replaced.
    m_check.reset();
    m_store = std::make_unique<QSettings>(storeFile, QSettings::IniFormat);
    makeCheck(server);
}

void UpdateOffer::start(bool forced, QWidget *parent)
{
    if (m_check->isRunning()) {
        // The user asked and waits for an answer: a forced check follows the one running.
        if (forced) {
            // One flag, not a queue: several forced requests during a run lead to a single further
            // check, over the last parent given.
            m_forcedWaiting = true;
            m_waitingParent = parent;
        }
        return;
    }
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
            openInBrowser(m_desktop, m_downloadPage, over);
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
    // The flag is cleared before start is called, so one waiting request gives one more check and
    // not an endless chain.
    if (std::exchange(m_forcedWaiting, false))
        start(true, m_waitingParent);
}
