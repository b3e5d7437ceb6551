/*
 * Asks a server for a small version file, at most once per period unless forced, and reports the
 * outcome through the finished signal. A started request ends in complete(), whether the answer
 * arrived, the size cap was hit or the timer ran out; the last two abort the reply and leave a
 * flag that tells complete() why. A non-null m_reply means that a check is running, which keeps a
 * second one from starting. The time of the last check lives in the settings store and decides
 * whether the next one is due.
 */
#include "appshell/UpdateCheck.h"

#include "base/TextFields.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

// The first three numbers of a version text, or nothing when it has fewer than three parts.
std::optional<std::array<qint64, 3>> versionNumbers(const QString &text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() < 3)
        return std::nullopt;
    return std::array<qint64, 3>{intOrZero(parts[0]), intOrZero(parts[1]), intOrZero(parts[2])};
}

} // namespace

// Returns 1 when text is newer than own, -1 when older, and 0 when equal or not a version. Parts
// compare as numbers from the left, so 2.10.0 is newer than 2.9.5: 2 equals 2, then 10 exceeds 9.
int UpdateCheck::compareVersion(const QString &text, const AppVersion &own)
{
    const auto numbers = versionNumbers(text);
    if (!numbers)
        return 0;
    const qint64 mine[3] = {own.major, own.minor, own.revision};
    for (int i = 0; i < 3; ++i) {
        const qint64 difference = (*numbers)[size_t(i)] - mine[i];
        if (difference != 0)
            return difference > 0 ? 1 : -1;
    }
    return 0;
}

QString UpdateCheck::versionText(const QByteArray &body)
{
    // The encoding is recognised by a byte order mark; without one the body is taken as UTF-8.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(body);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(body);
    const QString firstLine = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    return splitFields(firstLine, u'|').value(0);
}

UpdateCheck::UpdateCheck(const QUrl &server, QSettings &store, QObject *parent)
    : QObject(parent), m_server(server), m_store(store), m_network(new QNetworkAccessManager(this))
{
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &UpdateCheck::timedOut);
}

UpdateCheck::~UpdateCheck()
{
    if (m_reply) {
        // Disconnecting comes first because abort() emits finished at once, which would run
        // complete() on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QUrl UpdateCheck::versionFileUrl() const
{
    QUrl base = m_server;
    // Resolving a relative path replaces whatever follows the base's last slash, so without this a
    // base path of "/app" would lose its "app".
    if (!base.path().endsWith(u'/'))
        base.setPath(base.path() + u'/');
    return base.resolved(QUrl(QString::fromLatin1(VersionFilePath)));
}

bool UpdateCheck::isDue() const
{
    const QDateTime last =
        QDateTime::fromString(m_store.value(QString::fromLatin1(LastCheckKey)).toString(), Qt::ISODate);
    const QDateTime now = m_clock();
    // A time that cannot be read, or one in the future (a clock set back), must not block checks.
    if (!last.isValid() || last > now)
        return true;
    return last.secsTo(now) >= dueAfterDays * SecondsPerDay;
}

// Returns false only while another check is running. A check that is not due emits finished before
// this returns, so receivers must be connected beforehand.
bool UpdateCheck::start(bool force)
{
    if (m_reply)
        return false;
    if (!force && !isDue()) {
        emit finished({Outcome::NotDue, {}, {}});
        return true;
    }
    QNetworkRequest request(versionFileUrl());
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    m_body.clear();
    m_capped = false;
    m_timedOut = false;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheck::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::complete);
    m_timeout.start();
    return true;
}

void UpdateCheck::readBody()
{
    m_body += m_reply->read(BodyCap - m_body.size());
    if (m_body.size() >= BodyCap && !m_capped) {
        // Only the first line counts; the rest of a huge answer is not worth waiting for.
        m_capped = true;
        m_reply->abort();
    }
}

void UpdateCheck::timedOut()
{
    if (!m_reply)
        return;
    m_timedOut = true;
    m_reply->abort();
}

void UpdateCheck::complete()
{
    m_timeout.stop();
    // Cleared before finished is emitted, so a receiver may start the next check straight away.
    // The reply itself is deleted later because this runs inside its own signal.
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    if (!m_capped && !m_timedOut)
        m_body += reply->read(BodyCap - m_body.size());
    // Failed checks are recorded too, so an unreachable server is not asked again before the
    // period has passed, unless the check is forced.
    m_store.setValue(QString::fromLatin1(LastCheckKey), m_clock().toUTC().toString(Qt::ISODate));
    m_store.sync();

    Result result{Outcome::Failed, {}, {}};
    // The flags are tested along with the reply's error because an abort also leaves an error on
    // the reply: a timeout gets its own text, and a capped body is still searched for a version.
    if (m_timedOut) {
        result.error = QStringLiteral("%1: no answer within %2 s")
                           .arg(versionFileUrl().toString())
                           .arg(m_timeout.interval() / 1000.0);
    } else if (reply->error() != QNetworkReply::NoError && !m_capped) {
        // The status number, not the server's reason phrase: no text of the server reaches the user.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.error = QStringLiteral("%1: %2").arg(versionFileUrl().toString(),
                                                    status.isValid() ? QStringLiteral("HTTP %1").arg(status.toInt())
                                                                     : reply->errorString());
    } else if (const auto numbers = versionNumbers(versionText(m_body))) {
        // Rebuilt from the parsed numbers, so extra parts or other text in the answer do not reach
        // the result.
        result.version = QStringLiteral("%1.%2.%3").arg((*numbers)[0]).arg((*numbers)[1]).arg((*numbers)[2]);
        result.outcome = compareVersion(result.version, m_own) > 0 ? Outcome::Newer : Outcome::Latest;
    } else {
        result.error = QStringLiteral("%1: the answer names no version").arg(versionFileUrl().toString());
    }
    emit finished(result);
}
