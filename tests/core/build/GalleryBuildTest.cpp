/*
 * Runs whole builds through GalleryBuild into a temporary folder and checks the messages, the
 * signals and the files left on disk. A refused start() returns false with a message. An accepted
 * one returns true and the work goes on until finished is emitted, so the spies are made before
 * start() and output is read after the wait. The fixture's settings object is shared with the
 * build: the tests change it between builds, and start() sets its outFolder. Jobs and the page's
 * picture lines both come from pictures(), so its arguments must fit the page being tested.
 */
#include "GalleryBuildFixture.h"
#include "base/TextFile.h"
#include "build/MessageCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

using GalleryBuildTest = GalleryBuildFixture;

TEST_F(GalleryBuildTest, OutputNamesAreNormalised)
{
    // A usable extension keeps its spelling (page.HTM), another one is replaced (a.php gives
    // a.html), and a blank name falls back to index.html or style.css. In "../c.css" the slash
    // becomes an underscore and so does the leading dot, which gives "_._c.css".
    const struct {
        const char *html, *css, *htmlOut, *cssOut;
    } cases[] = {
        {"gallery", "main", "gallery.html", "main.css"},
        {"page.HTM", "s.CSS", "page.HTM", "s.CSS"},
        {"a.php", "s.txt", "a.html", "s.css"},
        {"  ", "", "index.html", "style.css"},
        {"x/y.html", "../c.css", "x_y.html", "_._c.css"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.html);
        QString html = c.html, css = c.css;
        // Both names are changed in place, hence the fresh copies for each case.
        GalleryBuild::normalizeOutputNames(html, css);
        EXPECT_EQ(html, c.htmlOut);
        EXPECT_EQ(css, c.cssOut);
    }
}

TEST_F(GalleryBuildTest, WritesTheWholeGalleryWithProgress)
{
    QSignalSpy progress(&build, &GalleryBuild::progressed);
    QSignalSpy page(&build, &GalleryBuild::pageMade);
    QSignalSpy finished(&build, &GalleryBuild::finished);
    QString message;
    // Neither gallery nor nested exists yet, so the build has to create two levels.
    const QString out = dir.filePath("gallery/nested");
    ASSERT_TRUE(build.start(out, pictures(3), BuildOptions(), message)) << message.toStdString();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished[0][0].toBool());
    // The build stores the folder with a trailing slash, though it was passed without one.
    EXPECT_EQ(settings.outFolder, out + "/");
    ASSERT_EQ(page.count(), 1);
    EXPECT_EQ(page[0][0].toString(), out + "/index.html");
    // The number done is padded to three columns, so 0 of 3 reads "  0/3", and the first report
    // comes before a picture is done.
    EXPECT_EQ(progress.first()[2].toString(), "  0/3");
    EXPECT_EQ(progress.last()[2].toString(), "  3/3");
    // Output numbers start at 1: the third source, in/2.jpg, becomes img/img3.jpg and
    // img/thumb/3.jpg.
    for (const char *file : {"index.html", "css/style.css", "css/prev_arrow.png", "js/jquery.min.js",
                             "js/jquery.zelslider.min.js", "img/img3.jpg", "img/thumb/3.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(QFile::exists(out + "/" + file));
    }
}

// Only responsive galleries wide enough for a phone to gain from it get half-size copies; a build
// without them does not offer the copies an earlier build left behind.
TEST_F(GalleryBuildTest, WideResponsiveGalleriesAlsoWriteHalfSizePicturesForNarrowWindows)
{
    const QList<ResizeJob> jobs = pictures(2);
    const QString out = dir.filePath("gallery");
    // The order matters: the first case makes half-size copies, and the other two then build into
    // that same folder and must not mention them in the page.
    const struct {
        bool responsive;
        int width;
        bool half;
    } cases[] = {{true, 1000, true}, {false, 1000, false}, {true, 720, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        settings.responsive = c.responsive;
        settings.imageWidth = c.width;
        // Half the width as height gives 1000 x 500, so the half-size copy has to measure exactly
        // 500 x 250.
        settings.imageHeight = c.width / 2;
        QSignalSpy finished(&build, &GalleryBuild::finished);
        QString message;
        ASSERT_TRUE(build.start(out, jobs, BuildOptions(), message)) << message.toStdString();
        ASSERT_TRUE(finished.wait(60000));
        const QString page = readTextLines(out + "/index.html").join(u'\n');
        EXPECT_EQ(page.contains("srcset=\"img/img2@0.5x.jpg 500w, img/img2.jpg 1000w\""), c.half);
        if (c.half)
            EXPECT_EQ(readPictureSize(out + "/img/img2@0.5x.jpg"), QSize(500, 250));
    }
}

TEST_F(GalleryBuildTest, RefusesToStartWithoutPicturesOrFolder)
{
    QString message;
    EXPECT_FALSE(build.start(dir.filePath("g"), {}, BuildOptions(), message));
    EXPECT_EQ(message, messageText(Msg::NoPictures));
    // A plain file stands where a parent folder would be needed, so file/g cannot be created
    // whatever rights the test runs with.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(build.start(dir.filePath("file/g"), pictures(1), BuildOptions(), message));
    EXPECT_EQ(message, formatMessage(Msg::OutputFolderNotCreated, {dir.filePath("file/g")}));
}

TEST_F(GalleryBuildTest, WatermarkOnlyWithTextAndSwitch)
{
    const struct {
        const char *folder;
        bool on;
        const char *text;
        bool drawn;
    } cases[] = {{"off", false, "© Z", false}, {"on", true, "© Z", true}, {"empty", true, "", false}};
    // The sources are written once for the three cases, so a difference between the outputs can
    // come from the watermark alone. Each case has its own output folder, so no picture of an
    // earlier case is found there.
    const QList<ResizeJob> jobs = pictures(1);
    QByteArray plain;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        BuildOptions options;
        options.watermark = c.on;
        options.watermarkText = c.text;
        options.watermarkFont.font.setPixelSize(20);
        options.watermarkFont.color = 0xFFFFFF;
        QSignalSpy finished(&build, &GalleryBuild::finished);
        QString message;
        ASSERT_TRUE(build.start(dir.filePath(c.folder), jobs, options, message));
        ASSERT_TRUE(finished.wait(60000));
        QFile written(dir.filePath(QString(c.folder) + "/img/img1.jpg"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The first case must be the one without a watermark: its bytes become the reference for
        // the others. The comparison relies on equal input being encoded to equal bytes, which the
        // "empty" case also shows.
        if (plain.isEmpty())
            plain = bytes;
        EXPECT_EQ(bytes != plain, c.drawn);
    }
}

TEST_F(GalleryBuildTest, FailedPicturesAreNamedAndLeftOutOfThePage)
{
    QList<ResizeJob> jobs = pictures(5);
    // Two kinds of failure: the second source is missing, and the fourth still begins with the
    // JPEG start marker but holds no picture data.
    ASSERT_TRUE(QFile::remove(jobs[1].fileName));
    QFile corrupt(jobs[3].fileName);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("\xFF\xD8\xFF\xE0 cut short");
    corrupt.close();
    QSignalSpy failed(&build, &GalleryBuild::pictureFailed);
    QSignalSpy finished(&build, &GalleryBuild::finished);
    QString message;
    const QString out = dir.filePath("g");
    ASSERT_TRUE(build.start(out, jobs, BuildOptions(), message)) << message.toStdString();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished[0][0].toBool()) << "the page is written";
    QStringList failedNames;
    for (const QList<QVariant> &f : failed)
        failedNames << f[0].toString();
    // The resizer works with two threads, so the failures can be reported in either order.
    failedNames.sort();
    EXPECT_EQ(failedNames, QStringList({jobs[1].fileName, jobs[3].fileName}));

    QFile page(out + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Captures the src of full pictures and of thumbnails alike, since both lie below img/.
    static const QRegularExpression source("src=\"(img/[^\"]+)\"");
    QStringList referenced;
    for (auto m = source.globalMatch(QString::fromUtf8(page.readAll())); m.hasNext();)
        referenced << m.next().captured(1);
    referenced.sort();
    // The remaining pictures keep the numbers of their places in the job list. Sources 1, 3 and 5
    // stay img1, img3 and img5, and nothing moves up to fill the gaps.
    EXPECT_EQ(referenced, QStringList({"img/img1.jpg", "img/img3.jpg", "img/img5.jpg", "img/thumb/1.jpg",
                                       "img/thumb/3.jpg", "img/thumb/5.jpg"}));
    for (const QString &file : referenced)
        EXPECT_TRUE(QFile::exists(out + "/" + file)) << file.toStdString();
    EXPECT_FALSE(QFile::exists(out + "/img/img2.jpg"));
}

TEST_F(GalleryBuildTest, ASecondBuildIntoTheSameFolderIsRefused)
{
    const QString out = dir.filePath("busy");
    QString message;
    // Plays the part of another build that already holds the folder.
    FolderLock other;
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(other.tryLock(out, message)) << message.toStdString();
    EXPECT_FALSE(build.start(out, pictures(1), BuildOptions(), message));
    EXPECT_TRUE(message.contains("busy")) << message.toStdString();
    // The refusal has to come before the build creates its subfolders.
    EXPECT_FALSE(QFile::exists(out + "/img"));

    other.unlock();
    QSignalSpy finished(&build, &GalleryBuild::finished);
    ASSERT_TRUE(build.start(out, pictures(1), BuildOptions(), message)) << message.toStdString();
    // Tried between start() and the wait, so the lock must already be taken when start() returns.
    EXPECT_FALSE(other.tryLock(out, message)) << "the build holds the folder while it runs";
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(other.tryLock(out, message)) << "and lets it go when it ends";
}

TEST_F(GalleryBuildTest, AFolderItWritesIntoThatLinksElsewhereStopsTheBuildBeforeAnythingIsWritten)
{
    for (const char *name : {"css", "js", "img", "img/thumb"}) {
        SCOPED_TRACE(name);
        // The slash of img/thumb is replaced so that the case still names a single folder,
        // linked-img-thumb.
        const QString out = dir.filePath(QStringLiteral("linked-%1").arg(QString(name).replace('/', '-')));
        const QString elsewhere = out + "-elsewhere";
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        // Makes the real parent of the link: out itself for css, js and img, but out/img for
        // img/thumb. Without it the link could not be created.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(out + "/" + name).path()));
        ASSERT_TRUE(QFile::link(elsewhere, out + "/" + name));
        QString message;
        EXPECT_FALSE(build.start(out, pictures(1), BuildOptions(), message));
        // The spaces around the name matter: "img" also occurs in the path linked-img and in
        // img/thumb, so a bare search would accept a message about the wrong folder.
        EXPECT_TRUE(message.contains(QString(" %1 ").arg(name))) << message.toStdString();
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing written through the link";
        EXPECT_FALSE(QFile::exists(out + "/index.html"));
    }
}

TEST_F(GalleryBuildTest, UnusableSettingsStopTheBuildOrAreRepaired)
{
    // Watches both starts below, so the later count of 1 also shows that the refused start
    // reported no repair.
    QSignalSpy repaired(&build, &GalleryBuild::settingRepaired);
    QString message;
    settings.imageWidth = 30000;
    EXPECT_FALSE(build.start(dir.filePath("range"), pictures(1), BuildOptions(), message));
    EXPECT_TRUE(message.startsWith("property ImageWidth: 30000")) << message.toStdString();
    // The range check comes before the output folder is created.
    EXPECT_FALSE(QFile::exists(dir.filePath("range")));

    settings.imageWidth = 120;
    // Written unchanged into a style block, this value would end the block and start a script. A
    // bad colour is repaired and reported, whereas a width out of range stops the build.
    settings.backgroundColorHex = "000;}</style><script>alert(1)</script>";
    QSignalSpy finished(&build, &GalleryBuild::finished);
    ASSERT_TRUE(build.start(dir.filePath("colour"), pictures(1), BuildOptions(), message));
    ASSERT_TRUE(finished.wait(60000));
    ASSERT_EQ(repaired.count(), 1);
    EXPECT_TRUE(repaired[0][0].toString().startsWith("property BackGroundColorHex: "));
    QFile page(dir.filePath("colour/index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_FALSE(page.readAll().contains("<script>alert"));
}

TEST_F(GalleryBuildTest, PageFailureIsReportedAndPicturesStay)
{
    // With an empty script the writer cannot make the page, which shows up after the pictures have
    // been made.
    writer.setScript({});
    QSignalSpy page(&build, &GalleryBuild::pageMade);
    QSignalSpy finished(&build, &GalleryBuild::finished);
    QString message;
    ASSERT_TRUE(build.start(dir.filePath("f"), pictures(2), BuildOptions(), message));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished[0][0].toBool());
    // pageMade is emitted for a failed page too, with the reason as its second argument.
    ASSERT_EQ(page.count(), 1);
    EXPECT_EQ(page[0][1].toString(), messageText(Msg::SystemFilesDamaged));
    EXPECT_TRUE(QFile::exists(dir.filePath("f/img/img2.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("f/index.html")));
}
