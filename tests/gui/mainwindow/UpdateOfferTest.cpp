// What the user is told by the update check, against a local server.
#include "ShellFixture.h"

#include "VersionServer.h"

#include "mainwindow/UpdateOffer.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

TEST(UpdateOffer, ANewerVersionIsOfferedAndAForcedCheckTellsEveryOutcome)
{
    // The same server answers come back as forced and weekly rows, so that a missing box is seen
    // to depend on the kind of check and not on the answer.
    const struct {
        const char *shows;
        QByteArray answer;
        bool force;
        Msg message; // Msg::Unused: no box
        QVariantList args;
        bool opensDownloadPage;
    } rows[] = {
        {"a newer version, Yes opens the download page",
         httpAnswer("200 OK", "1.7.0|x\r\n"),
         false,
         Msg::NewVersionAvailable,
         {"1.7.0"},
         true},
        {"the same version, forced", httpAnswer("200 OK", "1.6.1\r\n"), true, Msg::NoUpdate, {}, false},
        {"the same version, weekly: nothing said", httpAnswer("200 OK", "1.6.1\r\n"), false, Msg::Unused, {}, false},
        {"a failure, forced", httpAnswer("404 Not Found", ""), true, Msg::UpdateCheckFailed, {}, false},
        {"a failure, weekly: nothing said", httpAnswer("404 Not Found", ""), false, Msg::Unused, {}, false},
    };
    const QUrl downloadPage(QStringLiteral("http://download.test/zelslider/"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shows);
        // A fixture and window for each row: pages opened or a LastCheck.ini written in one row
        // cannot change the next.
        ShellFixture f;
        const auto w = f.start();
        VersionServer server(row.answer);
        UpdateOffer &offer = *w->updateOffer();
        offer.setServer(server.url(), downloadPage, f.home() + "/LastCheck.ini");
        offer.check().setOwnVersion({1, 6, 1, 0});
        // The answerer deals only with a box that has its button, so the button must fit the
        // expected box. In rows that expect no box, Ok stands ready to catch and count a wrong
        // one.
        MessageBoxAnswerer answerer(row.message == Msg::NewVersionAvailable ? QMessageBox::Yes : QMessageBox::Ok);
        QSignalSpy done(&offer, &UpdateOffer::done);
        if (row.force)
            offer.startForced(w.get());
        else
            offer.startWeekly(w.get());
        ASSERT_TRUE(done.wait(10000));
        EXPECT_EQ(server.requests.size(), 1);
        if (row.message == Msg::Unused) {
            EXPECT_EQ(answerer.count, 0);
        } else if (row.message == Msg::UpdateCheckFailed) {
            // The box goes on after its first line with the cause, so the opening and the HTTP
            // status are looked for instead of comparing the whole text.
            EXPECT_TRUE(answerer.text.startsWith("更新を確認できませんでした。\n")) << answerer.text.toStdString();
            EXPECT_TRUE(answerer.text.contains("HTTP 404"));
        } else {
            // Carriage returns in the message text are expected as line feeds in the box.
            EXPECT_EQ(answerer.text, formatMessage(row.message, row.args).replace(u'\r', u'\n'));
        }
        EXPECT_EQ(f.desktop.opened.contains(downloadPage), row.opensDownloadPage);
    }
}

TEST(UpdateOffer, AForcedCheckAskedForWhileTheWeeklyOneRunsFollowsIt)
{
    ShellFixture f;
    const auto w = f.start();
    VersionServer server(httpAnswer("200 OK", "1.6.1\r\n"));
    UpdateOffer &offer = *w->updateOffer();
    offer.setServer(server.url(), QUrl(), f.home() + "/LastCheck.ini");
    offer.check().setOwnVersion({1, 6, 1, 0});
    MessageBoxAnswerer ok(QMessageBox::Ok);
    QSignalSpy done(&offer, &UpdateOffer::done);
    offer.startWeekly(w.get());
    // If the weekly check were over already, the forced one would simply start and the test would
    // show nothing about waiting its turn.
    ASSERT_TRUE(offer.check().isRunning());
    offer.startForced(w.get());
    // One done is expected for each check. Together with two server requests this shows that the
    // forced check is not merged into the weekly one but asks again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.size() == 2; }, 10000));
    EXPECT_EQ(server.requests.size(), 2);
    // Both checks find the same version 1.6.1, but only the forced one may say so, hence one box
    // and not two.
    EXPECT_EQ(ok.count, 1) << "the forced check tells its outcome";
    EXPECT_EQ(ok.text, formatMessage(Msg::NoUpdate));
}

TEST(UpdateOffer, ABuildWithoutAddressesCallsNoServerAndHidesWhatWould)
{
    ShellFixture f;
    // Made as the program makes it, with the build's addresses (none by default).
    MainWindow w(f.folders(), f.desktop);
    // Tested before initialise and show, so a build that does have addresses stops here and
    // contacts no server.
    ASSERT_FALSE(w.updateOffer()->hasServer());
    QSignalSpy started(&w, &MainWindow::started);
    w.initialise({"zelHTML5Gallery"});
    w.show();
    ASSERT_TRUE(started.wait(10000));
    // With the switch on, the missing server is what is left to explain why no check runs.
    EXPECT_TRUE(w.settings().behaviour.checkUpdate) << "the switch is on, as by default";
    EXPECT_FALSE(w.updateOffer()->check().isRunning()) << "no weekly check without a server";
    const QList<QAction *> actions = w.findChildren<QAction *>();
    // The menu entry is found by its visible text with the mnemonic; a changed label ends the test
    // at the next assertion, before the iterator is used.
    const auto site = std::find_if(actions.begin(), actions.end(),
                                   [](QAction *a) { return a->text() == QStringLiteral("製品ホームページ(&Z)"); });
    ASSERT_NE(site, actions.end());
    EXPECT_FALSE((*site)->isVisible());
}
