/*
 * Runs UpdateCheck against a small local server and examines what it asks, what it reports and
 * what it stores. A check begins with start, where the stored LastCheck time and the force flag
 * decide whether a request goes out. The answer's first field is then compared with the program's
 * own version, and finished delivers a Result with an outcome and a version or an error text. The
 * two static steps, versionText and compareVersion, are also tested alone. CheckFixture supplies a
 * fixed clock, a fixed own version and a fresh settings store, so outcomes do not depend on the
 * day or on earlier runs.
 */
#include "appshell/UpdateCheck.h"

#include "VersionServer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const AppVersion own{1, 6, 1, 0};
// Kept in UTC so that the stored time has one predictable text, 2026-03-10T12:00:00Z, in any time
// zone.
const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

struct CheckFixture {
    explicit CheckFixture(const QUrl &server) : store(dir.filePath("ZelSlider.ini"), QSettings::IniFormat)
    {
        check = std::make_unique<UpdateCheck>(server, store);
        check->setClock([] { return Now; });
        check->setOwnVersion(own);
    }

    UpdateCheck::Result run(bool force)
    {
        // Has to exist before start, because finished may be raised while start is still running.
        QSignalSpy finished(check.get(), &UpdateCheck::finished);
        EXPECT_TRUE(check->start(force));
        // Waiting for a signal that has already come would last until the time limit and fail. The
        // 15 seconds exceed the time limits that the tests set, so a timed-out request still gets
        // to report itself.
        if (finished.isEmpty())
            EXPECT_TRUE(finished.wait(15000));
        // value(0) yields a default where nothing was recorded, so a missing signal gives a failed
        // expectation and no crash.
        return finished.value(0).value(0).value<UpdateCheck::Result>();
    }

    // The order of these members matters: the store's path comes from dir, and the check is given
    // the store. Destruction runs the other way, so the folder still exists when QSettings writes
    // its last changes.
    QTemporaryDir dir;
    QSettings store;
    std::unique_ptr<UpdateCheck> check;
};

} // namespace

TEST(UpdateCheck, VersionComparisonIsNumericOnThreeParts)
{
    // Every text is compared with 1.6.1. In 1.10.0 the second part decides, 10 against 6, although
    // as text "10" sorts before "6". 1.x.9 counts as 1.0.9 and loses at the same part, 0 against
    // 6.
    const struct {
        const char *text;
        int sign;
        const char *shows;
    } rows[] = {
        {"1.6.2", 1, "a higher revision is newer"},
        {"1.10.0", 1, "parts compare as numbers, not as text"},
        {"2.0.0.0", 1, "a fourth part is ignored"},
        {"1.6.1", 0, "the same version"},
        {"1.6.1.9", 0, "the build number is not compared"},
        {"1.5.9", -1, "an older version"},
        {"2.0", 0, "fewer than three parts are not comparable"},
        {"", 0, "nothing is not newer"},
        {"1.x.9", -1, "a part that is no number counts as 0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shows);
        const int result = UpdateCheck::compareVersion(QString::fromLatin1(row.text), own);
        // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1: a
        // result of -3 becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), row.sign);
    }
}

TEST(UpdateCheck, VersionTextIsTheFirstFieldOfTheFirstLine)
{
    EXPECT_EQ(UpdateCheck::versionText("1.7.0|x"), "1.7.0");
    EXPECT_EQ(UpdateCheck::versionText("1.7.0|notes\r\n2.0.0\r\n"), "1.7.0");
    // The literal is split because a hex escape takes in every hex digit after it: written in one
    // piece, \xBF would swallow the 1 of 1.8.0.
    EXPECT_EQ(UpdateCheck::versionText("\xEF\xBB\xBF"
                                       "1.8.0\n"),
              "1.8.0")
        << "a byte-order mark is not text";
    EXPECT_EQ(UpdateCheck::versionText(""), "");
}

TEST(UpdateCheck, AsksAtMostWeeklyUnlessForced)
{
    // A week is 604800 seconds. Six days and 23 hours are 604800 - 3600 = 601200, an hour too
    // early, so that row fails if the limit is rounded to whole days.
    const struct {
        const char *shows;
        qint64 lastCheckSecondsAgo; // negative: in the future
        bool stored;
        bool force;
        int requests;
    } rows[] = {
        {"never checked", 0, false, false, 1},
        {"3 days ago: not due", 3 * 86400, true, false, 0},
        {"6 days 23 hours ago: not due", 7 * 86400 - 3600, true, false, 0},
        {"8 days ago: due", 8 * 86400, true, false, 1},
        {"a time in the future does not block the check", -2 * 86400, true, false, 1},
        {"forced 3 days after the last", 3 * 86400, true, true, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shows);
        // The server offers the program's own version, so a request that is made ends as Latest
        // and can be told from NotDue.
        VersionServer server(httpAnswer("200 OK", "1.6.1|notes\r\n"));
        CheckFixture f(server.url());
        // Without a stored value the key stays absent, as on a first start. A negative age is
        // subtracted too, which puts the stored time two days ahead of the clock.
        if (row.stored)
            f.store.setValue("LastCheck", Now.addSecs(-row.lastCheckSecondsAgo).toString(Qt::ISODate));
        const UpdateCheck::Result result = f.run(row.force);
        EXPECT_EQ(server.requests.size(), row.requests);
        EXPECT_EQ(result.outcome, row.requests ? UpdateCheck::Outcome::Latest : UpdateCheck::Outcome::NotDue);
        if (row.requests)
            EXPECT_EQ(f.store.value("LastCheck").toString(), "2026-03-10T12:00:00Z");
    }
}

TEST(UpdateCheck, RequestCarriesTheHeadersAndANewerVersionIsNamed)
{
    // The markup after the bar and the lower version on the second line must both be ignored.
    VersionServer server(httpAnswer("200 OK", "1.7.0|<b>free</b> upgrade\r\n0.0.1\r\n"));
    CheckFixture f(server.url());
    const UpdateCheck::Result result = f.run(false);
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Newer);
    EXPECT_EQ(result.version, "1.7.0");
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray &head = server.requests.first();
    EXPECT_TRUE(head.startsWith("GET /zel/updater/vervqx.txt HTTP/1.1\r\n")) << head.toStdString();
    for (const char *line : {"User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n", "Accept: text/html, */*\r\n",
                             "Content-Type: text/html\r\n"})
        EXPECT_TRUE(head.contains(line)) << line << " missing in\n" << head.toStdString();
}

TEST(UpdateCheck, ServerTextIsReducedToItsNumbers)
{
    // The tag sits inside the version field, so cutting at the bar does not remove it. The third
    // part arrives as "0<script>x</script>" and has to come out as 0.
    VersionServer server(httpAnswer("200 OK", "2.0.0<script>x</script>|a\r\n"));
    CheckFixture f(server.url());
    const UpdateCheck::Result result = f.run(true);
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Newer);
    EXPECT_EQ(result.version, "2.0.0") << "only parsed numbers reach a message";
}

TEST(UpdateCheck, FailuresAreReportedAsFailuresAndStillRecorded)
{
    // An empty answer serves two rows: with the server closed the connection is refused, with it
    // open the client waits until its time is up.
    const struct {
        const char *shows;
        QByteArray answer;
        bool refused;
        const char *inError;
    } rows[] = {
        {"404", httpAnswer("404 Not Found For Sure", "nothing here"), false, "HTTP 404"},
        {"refused", {}, true, "127.0.0.1"},
        {"silent server: the time limit", {}, false, "no answer within"},
        {"an answer without a version", httpAnswer("200 OK", "hello\r\n"), false, "names no version"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shows);
        VersionServer server(row.answer);
        if (row.refused)
            server.close();
        CheckFixture f(server.url());
        // Short, because the silent server uses up the whole limit.
        f.check->setTimeout(300);
        const UpdateCheck::Result result = f.run(true);
        EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Failed);
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(row.inError))) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains("For Sure")) << "the server's reason phrase is not shown";
        // Recording the failure keeps an unreachable server from being asked again at each start.
        EXPECT_TRUE(f.store.contains("LastCheck")) << "a failed check waits a week too";
    }
}

TEST(UpdateCheck, AHugeAnswerIsCutAfterItsFirstPart)
{
    // One MiB sent of two MiB announced: without the cap the reply would wait for the rest until the
    // time limit and fail.
    const QByteArray body = "1.9.0|" + QByteArray(1024 * 1024, 'x');
    // The last argument is the announced length, twice what is really sent.
    VersionServer server(httpAnswer("200 OK", body, 2 * body.size()));
    CheckFixture f(server.url());
    // Below the fixture's 15 seconds, so a reply that hangs is reported as Failed with its error
    // text and not as a missing signal.
    f.check->setTimeout(5000);
    const UpdateCheck::Result result = f.run(true);
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Newer) << result.error.toStdString();
    EXPECT_EQ(result.version, "1.9.0");
}
