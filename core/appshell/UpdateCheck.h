#pragma once
// Asks the update server which version is the newest: at most once in seven days on its own, at
// any time when forced. One HTTP GET of "updater/vervqx.txt" under the server's base address; the
// first line's first "|" field is the version text, three or more numbers separated by ".".
//
// The request runs asynchronously with a time limit and a cap on the body, so a silent or
// chattering server never holds up the program. The time of the last check is kept in the store
// as ISO-8601 UTC text under "LastCheck"; it is written after every request, failed or not, so a
// server that is down is not asked again for a week. A stored time in the future, or one that
// cannot be read, makes the check due.
//
// Only parsed numbers leave this class: the server's text is never shown as it came.
// Called on the UI thread only; results come through finished().

#include "build/AppVersion.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int dueAfterDays = 7;
    static constexpr int defaultTimeoutMs = 10000;
    static constexpr qint64 BodyCap = 64 * 1024;
    static constexpr const char *VersionFilePath = "updater/vervqx.txt";
    static constexpr const char *LastCheckKey = "LastCheck";

    enum class Outcome { NotDue, Newer, Latest, Failed };
    struct Result {
        Outcome outcome = Outcome::NotDue;
        QString version; // the server's version as parsed numbers ("1.7.0"), when it named one
        QString error;   // why the check failed
    };

    // A server version text against the own version: > 0 newer, 0 equal or not comparable (fewer
    // than three parts), < 0 older. Parts that are no number count as 0; a fourth part is ignored.
    static int compareVersion(const QString &text, const AppVersion &own);
    // The version text of a version file: the first line's first "|" field (a byte-order mark
    // decides the encoding, UTF-8 otherwise).
    static QString versionText(const QByteArray &body);

    // server: the base address the version file lies under; store keeps the last-check time.
    UpdateCheck(const QUrl &server, QSettings &store, QObject *parent = nullptr);
    ~UpdateCheck() override;

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setTimeout(int milliseconds) { m_timeout.setInterval(milliseconds); }
    void setOwnVersion(const AppVersion &version) { m_own = version; }
    QUrl versionFileUrl() const;

    bool isDue() const;
    bool isRunning() const { return m_reply != nullptr; }
    // Starts a check, or reports NotDue at once when it is not forced and not due. A check that
    // is already running is left to finish (false).
    bool start(bool force);

signals:
    void finished(const UpdateCheck::Result &result);

private:
    void readBody();
    void complete();
    void timedOut();

    QUrl m_server;
    QSettings &m_store;
    QNetworkAccessManager *m_network;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    bool m_capped = false;
    bool m_timedOut = false;
    QTimer m_timeout;
    AppVersion m_own = AppVersion::current();
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
};
