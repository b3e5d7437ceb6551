/*
 * Runs whole gallery builds through the main window and checks the files written, the texts shown,
 * and the pages handed to the desktop. MakeFixture starts the window, turns to the Make page and
 * points it at an output folder below the test's home; its make function triggers the command and
 * waits for buildFinished. Message boxes and report dialogs block the code that opens them, so the
 * object that answers them must exist before the build is triggered. A last group of checks covers
 * the registration of project files and the options kept beside a project.
 */
#include "DialogDriver.h"
#include "ShellFixture.h"

#include "mainwindow/AssociationStarter.h"
#include "mainwindow/BuildReportDialog.h"
#include "mainwindow/GalleryMaker.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/ProjectCommands.h"

#include "base/AtomicFile.h"
#include "build/MessageCatalogue.h"
#include "build/ProjectCompanion.h"
#include "build/RebuildManifest.h"
#include "imaging/codecs/PictureFile.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Small photographs of odd sizes, as attribute lines.
QStringList jpegLines(const ShellFixture &f, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // Widths run 161, 163, 165, so the pictures differ in size as well as in colour.
        QImage picture(161 + 2 * i, 97, QImage::Format_BGR888);
        picture.fill(QColor(60 * i, 120, 200));
        const QString path = f.home() + QStringLiteral("/pictures/photo%1.jpg").arg(i);
        QDir().mkpath(f.home() + "/pictures");
        EXPECT_TRUE(saveBitmapAsJpeg(path, picture, 90));
        // One character closes the path in an attribute line; a test that needs the bare path
        // chops it off again.
        lines << path + QChar(0x19);
    }
    return lines;
}

// The member order matters: the window is started from f, and page and maker refer to objects
// owned by the window, so f and w must be declared before them and are destroyed after them.
struct MakeFixture {
    MakeFixture() : w(f.start()), page(*w->makePage()), maker(*w->galleryMaker())
    {
        w->showPage(MainWindow::Page::Make);
        page.outFolder()->setText(out());
        // A single thread keeps the progress steps in a fixed order, which the label check relies
        // on.
        page.threadCount()->setValue(1);
    }
    QString out() const { return f.home() + "/out"; }
    // Pictures put into the list, as the picture commands do; the commands follow.
    void setPictures(const QStringList &lines)
    {
        w->session().pictures().setPictureLines(lines);
        maker.updateCommands();
    }
    // Runs Make and waits until the build has ended; false when it did not start.
    bool make(bool &pageWritten)
    {
        // Listens before the trigger, so that a build ending early is not missed.
        QSignalSpy finished(&maker, &GalleryMaker::buildFinished);
        maker.makeAction()->trigger();
        // Refused builds end here and leave pageWritten as the caller set it.
        if (!maker.isRunning())
            return false;
        EXPECT_TRUE(finished.wait(60000));
        // value gives an empty result where at would stop the program, so a build that timed out
        // reads as false after the failed check above.
        pageWritten = finished.value(0).value(0).toBool();
        return true;
    }

    ShellFixture f;
    std::unique_ptr<MainWindow> w;
    MakePage &page;
    GalleryMaker &maker;
};

} // namespace

TEST(GalleryMaker, BuildsThePicturesThenThePageAndOpensIt)
{
    MakeFixture m;
    m.setPictures(jpegLines(m.f, 3));
    m.page.html()->setText("gallery");
    QStringList labels;
    bool panelShown = true;
    bool fieldsOff = true;
    bool newOff = true;
    // The handler stays connected for the rebuild further down, but what it collected is compared
    // before that. The flags can only fall: one step with the wrong state makes them false for
    // good.
    QObject::connect(&m.maker.build(), &GalleryBuild::progressed, [&](int count) {
        if (count == 0)
            return; // reported while starting, before the panel is shown
        labels << m.page.progressText()->text();
        panelShown = panelShown && m.page.progressPanel()->isVisible() && !m.page.makeButton()->isVisible();
        fieldsOff = fieldsOff && !m.page.html()->isEnabled() && !m.page.outFolder()->isEnabled();
        newOff = newOff && !m.w->projectCommands()->newAction()->isEnabled();
    });
    bool pageWritten = false;
    ASSERT_TRUE(m.make(pageWritten));
    EXPECT_TRUE(pageWritten);
    EXPECT_EQ(labels, QStringList({"  1/3", "  2/3", "  3/3"}));
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(fieldsOff) << "the make fields wait for the build";
    EXPECT_TRUE(newOff) << "no other project while this one is written";
    EXPECT_FALSE(m.page.progressPanel()->isVisible());
    EXPECT_TRUE(m.page.makeButton()->isVisible());
    EXPECT_TRUE(m.page.html()->isEnabled());
    // The name typed without an extension has gained one, and the folder has gained its closing
    // slash.
    EXPECT_EQ(m.page.html()->text(), "gallery.html");
    EXPECT_EQ(m.page.outFolder()->text(), m.out() + "/");
    EXPECT_EQ(m.f.desktop.opened, QList<QUrl>({QUrl::fromLocalFile(m.out() + "/gallery.html")}));
    EXPECT_TRUE(QRegularExpression("^Lap :\\d+\\.\\d\\d秒$").match(m.w->statusBar()->currentMessage()).hasMatch())
        << m.w->statusBar()->currentMessage().toStdString();
    // The third of three pictures stands for the rest, as a full picture and as a thumbnail.
    for (const char *file : {"gallery.html", "img/img3.jpg", "img/thumb/3.jpg"})
        EXPECT_TRUE(QFile::exists(m.out() + "/" + file)) << file;

    const QString result = m.page.resultText()->text();
    EXPECT_TRUE(result.startsWith("ギャラリーを作成しました (")) << result.toStdString();
    EXPECT_TRUE(result.contains("画像3枚: 書き出し3枚、変更なし0枚、失敗0枚")) << result.toStdString();
    EXPECT_FALSE(m.page.openGalleryButton()->isHidden());
    // Same pictures, same folder: all three now count as unchanged and none is written.
    ASSERT_TRUE(m.make(pageWritten));
    EXPECT_TRUE(m.page.resultText()->text().contains("書き出し0枚、変更なし3枚"))
        << "a rebuild keeps what is up to date";
    // Both builds opened the page, so the list is emptied to see the button's own effect.
    m.f.desktop.opened.clear();
    m.page.openGalleryButton()->click();
    EXPECT_EQ(m.f.desktop.opened, QList<QUrl>({QUrl::fromLocalFile(m.out() + "/gallery.html")}));
}

TEST(GalleryMaker, AbortRightAfterTheStartWritesNoPage)
{
    MakeFixture m;
    m.setPictures(jpegLines(m.f, 3));
    QSignalSpy finished(&m.maker, &GalleryMaker::buildFinished);
    m.maker.makeAction()->trigger();
    ASSERT_TRUE(m.maker.isRunning());
    // Clicked before the event loop runs again, so the abort arrives while the build is still at
    // its start.
    m.page.abortButton()->click();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(QFile::exists(m.out() + "/index.html"));
    EXPECT_TRUE(m.f.desktop.opened.isEmpty());
    // How many pictures were finished depends on timing; the test only demands that not all three
    // were.
    EXPECT_LT(QDir(m.out() + "/img").entryList({"img*.jpg"}).size(), 3);
    EXPECT_TRUE(m.maker.makeAction()->isEnabled()) << "Make is available again";
    EXPECT_FALSE(m.page.progressPanel()->isVisible());
    EXPECT_EQ(m.w->statusBar()->currentMessage(), "中断しました");
    EXPECT_TRUE(m.page.resultText()->text().startsWith("中断しました ("));
    EXPECT_TRUE(m.page.openGalleryButton()->isHidden());
}

TEST(GalleryMaker, APictureThatCannotBeMadeIsNamedWithItsReasonAndADamagedOneWithItsWarning)
{
    MakeFixture m;
    const QString bad = m.f.makeFile("pictures/broken.jpg", "not a picture");
    const QStringList good = jpegLines(m.f, 2);
    // The closing character of the attribute line is chopped off to get the file's path.
    QFile whole(good.at(1).chopped(1));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString cut = m.f.makeFile("pictures/cut.jpg", whole.read(whole.size() - 8)); // cut inside its scan
    // The order fixes the output names: the two good pictures become img1 and img2, the cut one
    // img3, and the unreadable one comes last.
    m.setPictures(QStringList(good) << cut + QChar(0x19) << bad + QChar(0x19));
    QString report;
    // The report opens on its own event loop, so its text is taken and the dialog accepted from
    // here while the build's code waits.
    DialogDriver<BuildReportDialog> reader([&](BuildReportDialog *dialog) {
        report = dialog->reportText();
        dialog->accept();
    });
    bool pageWritten = false;
    ASSERT_TRUE(m.make(pageWritten));
    ASSERT_EQ(reader.count, 1);
    EXPECT_TRUE(report.startsWith(bad + ": ")) << report.toStdString();
    // The 2 is the length of the colon and space after the name, so something must follow them.
    EXPECT_GT(report.size(), bad.size() + 2) << "with its reason";
    EXPECT_EQ(report.count(bad), 1) << "the name once";
    EXPECT_TRUE(pageWritten) << "the page is written without the failed picture";
    EXPECT_EQ(m.f.desktop.opened.size(), 1);
    EXPECT_TRUE(QFile::exists(m.out() + "/index.html"));
    EXPECT_TRUE(QFile::exists(m.out() + "/img/img2.jpg")) << "the other pictures are written";
    EXPECT_TRUE(report.contains(QStringLiteral("\n警告: ") + cut + ": ")) << report.toStdString();
    EXPECT_TRUE(QFile::exists(m.out() + "/img/img3.jpg")) << "a damaged file is made as far as it can be read";
    const QString result = m.page.resultText()->text();
    // Of four pictures three are written and one fails; the damaged one counts among the written
    // and is named separately as well.
    EXPECT_TRUE(result.contains("画像4枚: 書き出し3枚、変更なし0枚、失敗1枚、損傷したファイルから1枚"))
        << result.toStdString();
    EXPECT_TRUE(result.contains("\n・" + bad + ": ")) << "the reason shows on the page";
}

TEST(GalleryMaker, NothingStartsWithoutPicturesOrAFolder)
{
    MakeFixture m;
    // A plain file stands where a folder would be needed, so no folder can be made below it,
    // whoever runs the test.
    m.f.makeFile("blocker");
    const struct {
        const char *what;
        int pictures;
        QString folder;
        int key;
        QMessageBox::Icon icon;
    } cases[] = {
        {"no pictures", 0, m.out(), 22, QMessageBox::Question},
        {"a folder that cannot be made", 1, m.f.home() + "/blocker/out", 24, QMessageBox::Critical},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m.setPictures(jpegLines(m.f, c.pictures));
        m.page.outFolder()->setText(c.folder);
        MessageBoxAnswerer ok(QMessageBox::Ok);
        // Called directly and not through the action, because a disabled action would ignore the
        // trigger and no message would appear.
        m.maker.make();
        EXPECT_FALSE(m.maker.isRunning());
        EXPECT_EQ(ok.count, 1);
        // The catalogue text breaks its lines with carriage returns, the box with line feeds.
        EXPECT_EQ(ok.text, formatMessage(static_cast<Msg>(c.key), {c.folder}).replace('\r', '\n'));
        EXPECT_EQ(ok.icon, c.icon);
    }
    // The first case names this folder, so the refusal must come before the folder is made.
    EXPECT_FALSE(QDir(m.out()).exists());
}

TEST(GalleryMaker, APageTheBrowserDoesNotOpenIsNamed)
{
    MakeFixture m;
    m.setPictures(jpegLines(m.f, 1));
    m.f.desktop.openSucceeds = false;
    // No page name was typed here, so the build uses index.html.
    const QString told = formatMessage(Msg::BrowserNotStarted, {m.out() + "/index.html"}).replace('\r', '\n');
    {
        // The block ends this answerer before the next one is made, so that the second message is
        // counted by itself.
        MessageBoxAnswerer ok(QMessageBox::Ok);
        bool pageWritten = false;
        ASSERT_TRUE(m.make(pageWritten));
        EXPECT_EQ(ok.count, 1);
        EXPECT_EQ(ok.text, told);
        EXPECT_EQ(ok.icon, QMessageBox::Critical);
    }
    MessageBoxAnswerer ok(QMessageBox::Ok);
    m.page.showPageButton()->click();
    EXPECT_EQ(ok.count, 1);
    EXPECT_EQ(ok.text, told);
}

TEST(GalleryMaker, EveryNewProjectProposesAnOutputFolderOfItsOwn)
{
    MakeFixture m;
    const QString documents = m.f.folders().documentDir();
    // An empty folder field is filled when the Make page is shown, so the page has to be left and
    // entered again after clearing it.
    const auto proposed = [&] {
        m.page.outFolder()->clear();
        m.w->showPage(MainWindow::Page::PictureList);
        m.w->showPage(MainWindow::Page::Make);
        return m.page.outFolder()->text();
    };
    EXPECT_EQ(proposed(), documents + "gallery/") << "a project never saved";
    QDir().mkpath(documents + "gallery");
    EXPECT_EQ(proposed(), documents + "gallery_0/") << "a folder that does not exist yet";
    m.w->session().setPath(m.f.home() + "/p/trip.zel");
    EXPECT_EQ(proposed(), documents + "trip/") << "named after the project file";
    m.page.outFolder()->setText(m.out());
    // The button replaces a folder already filled in, where showing the page only fills an empty
    // one.
    m.page.standardNamesButton()->click();
    EXPECT_EQ(m.page.outFolder()->text(), documents + "trip/");
}

TEST(GalleryMaker, ABuildIntoTheGalleryOfAnotherProjectAsksFirst)
{
    MakeFixture m;
    const QString a = m.f.home() + "/p/a.zel";
    m.setPictures(jpegLines(m.f, 2));
    m.w->session().setPath(a);
    bool pageWritten = false;
    // The first pass makes the gallery, the second finds one that belongs to the same project;
    // neither may ask.
    for (const char *build : {"a new folder", "the project's own gallery"}) {
        SCOPED_TRACE(build);
        MessageBoxAnswerer none(QMessageBox::Yes);
        ASSERT_TRUE(m.make(pageWritten));
        EXPECT_EQ(none.count, 0) << "nothing asked";
    }
    // With one picture instead of two, a build that went ahead would remove img2.jpg, so that file
    // shows whether the gallery was touched.
    m.setPictures(jpegLines(m.f, 1));
    const QString told = formatMessage(Msg::OutputFolderOfOtherProject, {m.out(), "a.zel"}).replace('\r', '\n');
    // The first project has the same file name in another folder, which shows that the whole path
    // decides, not the name. The second has no path because it was not saved.
    for (const QString &other : {m.f.home() + "/q/a.zel", QString()}) {
        SCOPED_TRACE(other.toStdString());
        m.w->session().setPath(other);
        MessageBoxAnswerer no(QMessageBox::No);
        EXPECT_FALSE(m.make(pageWritten));
        EXPECT_EQ(no.count, 1);
        EXPECT_EQ(no.text, told);
        EXPECT_TRUE(QFile::exists(m.out() + "/img/img2.jpg")) << "the other project's gallery is left as it is";
    }
    const QString b = m.f.home() + "/p/b.zel";
    m.w->session().setPath(b);
    MessageBoxAnswerer yes(QMessageBox::Yes);
    ASSERT_TRUE(m.make(pageWritten));
    EXPECT_EQ(yes.count, 1);
    // The new gallery holds one picture, so the second one of the old gallery is cleared away.
    EXPECT_FALSE(QFile::exists(m.out() + "/img/img2.jpg"));
    EXPECT_FALSE(RebuildManifest::load(m.out()).isOfOtherProject(b)) << "the gallery is now the other project's";
}

TEST(GalleryMaker, AFolderThatCannotBeWrittenIsToldOnceWithTheRealReason)
{
    MakeFixture m;
    m.setPictures(jpegLines(m.f, 2));
    QString folder = m.f.home() + "/read-only";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (::geteuid() == 0)
        folder = "/sys/kernel"; // root writes past permissions; sysfs takes no new file from anyone
    m.page.outFolder()->setText(folder);
    DialogDriver<BuildReportDialog> report([](BuildReportDialog *dialog) { dialog->accept(); });
    MessageBoxAnswerer ok(QMessageBox::Ok);
    bool pageWritten = false;
    EXPECT_FALSE(m.make(pageWritten)) << "nothing starts";
    // The driver looks for a dialog every 10 ms, so this wait gives a late report the chance to
    // appear and be counted.
    QTest::qWait(100);
    EXPECT_EQ(ok.count, 1);
    EXPECT_EQ(ok.icon, QMessageBox::Critical);
    // The message carries the system's own reason for a refused access, in the system's wording.
    EXPECT_EQ(ok.text,
              formatMessage(Msg::OutputFolderNotWritable, {folder, QString::fromLocal8Bit(std::strerror(EACCES))})
                  .replace('\r', '\n'));
    EXPECT_EQ(report.count, 0);
}

TEST(GalleryMaker, ShowOpensOnlyAWrittenPageInTheOutputFolder)
{
    MakeFixture m;
    const QString folder = m.f.home() + "/gallery/";
    for (const char *file : {"index.html", "page.HTM", "notes.txt"})
        m.f.makeFile(QString("gallery/") + file);
    // Stands one level above the output folder, so ../index.html names a file that exists and is
    // refused for its place, not for being missing.
    m.f.makeFile("index.html");
    m.w->session().gallery().outFolder = folder;
    const struct {
        const char *name;
        bool opened;
    } cases[] = {{"index.html", true},
                 {"page.HTM", true},
                 {"../index.html", false},
                 {"notes.txt", false},
                 {"missing.html", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m.f.desktop.opened.clear();
        m.page.html()->setText(c.name);
        m.page.showPageButton()->click();
        // The extension counts in either case, as page.HTM shows; notes.txt exists but is no page.
        EXPECT_EQ(m.f.desktop.opened, c.opened ? QList<QUrl>({QUrl::fromLocalFile(folder + c.name)}) : QList<QUrl>());
    }
}

TEST(AssociationStarter, ReportsTheRegistrationOnlyWhenItSucceeded)
{
    ShellFixture f;
    const auto w = f.start();
    // The blank in the folder name checks that the program's path is passed on in one piece.
    const QString program = f.makeFile("My Apps/zelHTML5Gallery");
    // A plain file again, so that blocked/config cannot be made.
    f.makeFile("blocked");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", (f.home() + "/data").toUtf8());
    const struct {
        const char *what;
        QString config;
        bool registered;
    } cases[] = {{"written", f.home() + "/config", true},
                 {"a folder that cannot be written", f.home() + "/blocked/config", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the configuration folder changes between the cases; it is set before the start so
        // that the registration sees it.
        qputenv("XDG_CONFIG_HOME", c.config.toUtf8());
        AssociationStarter starter(w.get());
        QSignalSpy finished(&starter, &AssociationStarter::finished);
        MessageBoxAnswerer ok(QMessageBox::Ok);
        ASSERT_TRUE(starter.start(ZEL_ASSOC, program));
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.registered);
        EXPECT_EQ(ok.count, 1);
        // One box appears either way, but the success text may appear only when the registration
        // succeeded.
        EXPECT_EQ(ok.text == formatMessage(Msg::ProjectFilesAssociated, {program}).replace('\r', '\n'), c.registered)
            << ok.text.toStdString();
    }
    // The environment belongs to the whole test program, so later tests would otherwise write into
    // this test's folders.
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(GalleryMaker, TheOptionsAProjectKeepsBesideItShapeTheDesktopBuild)
{
    MakeFixture m;
    QImage portrait(100, 300, QImage::Format_BGR888);
    portrait.fill(QColor(220, 30, 30));
    const QString picture = m.f.home() + "/pictures/portrait.jpg";
    QDir().mkpath(m.f.home() + "/pictures");
    ASSERT_TRUE(saveBitmapAsJpeg(picture, portrait, 95));
    m.setPictures({picture + QChar(0x19)});
    const QString project = m.f.makeProject("framed.zel");
    m.w->session().setPath(project);
    // Looks at a pixel just inside the corner: red where the portrait fills the frame, background
    // where it has bars beside it. The limits are loose because JPEG shifts the source colour
    // (220, 30, 30) a little.
    const auto cornerIsRed = [&] {
        const QImage made = loadPictureFile(m.out() + "/img/img1.jpg");
        const QColor corner = made.pixelColor(2, 2);
        return corner.red() > 180 && corner.green() < 80;
    };
    bool pageWritten = false;
    ASSERT_TRUE(m.make(pageWritten));
    EXPECT_TRUE(cornerIsRed()) << "without a companion the portrait is cropped";

    // Only the companion file is new; picture and folder stay the same. The second build must
    // therefore notice the changed option and make the picture again instead of keeping it as up
    // to date.
    writeFileAtomically(ProjectCompanion::pathOf(project), R"({"format": 1, "fit": "letterbox"})");
    ASSERT_TRUE(m.make(pageWritten));
    EXPECT_FALSE(cornerIsRed()) << "letterboxed: the page background beside the portrait";
}
