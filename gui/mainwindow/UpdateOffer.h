#pragma once
// The update check as the user meets it: a newer version is offered with message 25 (Yes opens
// the download page). A forced check (the settings dialog's "今すぐ確認") also tells when there
// is no newer version (message 26) and when the server could not be asked (message 37 with the
// reason); the weekly check after start says nothing in those cases. A forced check asked for while
// another check runs starts when that one has been told.
// Called on the UI thread only.

#include "appshell/UpdateCheck.h"

#include <QObject>
#include <QPointer>
#include <memory>

class DesktopServices;
class QSettings;
class QWidget;

class UpdateOffer : public QObject {
    Q_OBJECT
public:
    UpdateOffer(QWidget *window, DesktopServices &desktop);
    ~UpdateOffer() override;

    // Another server, download page and file for the last-check time (the defaults are the
    // configured addresses and the user's "TallowbySoft"/"ZelSlider" settings).
    void setServer(const QUrl &server, const QUrl &downloadPage, const QString &storeFile);
    // Whether there is a server to ask (the build configures none by default).
    bool hasServer() const { return !m_server.isEmpty(); }
    UpdateCheck &check() { return *m_check; }

    // Starts the weekly check (it asks the server only once a week and tells only of a newer
    // version), or a forced one (it always asks and tells every outcome); the messages are shown
    // over parent (the window when parent has gone).
    void startWeekly(QWidget *parent) { start(false, parent); }
    void startForced(QWidget *parent) { start(true, parent); }

signals:
    // The outcome has been told to the user.
    void done(UpdateCheck::Outcome outcome);

private:
    void start(bool forced, QWidget *parent);
    void makeCheck(const QUrl &server);
    void tell(const UpdateCheck::Result &result);

    QWidget *m_window;
    QUrl m_server;
    QUrl m_downloadPage;
    DesktopServices &m_desktop;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<UpdateCheck> m_check;
    QPointer<QWidget> m_parent;
    bool m_forced = false;
    bool m_forcedWaiting = false;
    QPointer<QWidget> m_waitingParent;
};
