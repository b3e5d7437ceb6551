/*
 * Runs whole gallery builds in a temporary folder and checks the files, signals and messages that
 * come out. The fixture prepares the settings in zel and shares them with the build, which writes
 * back to them, as the OutFolder check shows. Start() either refuses at once, returning false and
 * filling the message, or returns true and reports the outcome later through PageMade and
 * Finished. A test therefore attaches its signal spies before Start() and waits for Finished
 * before it looks at the output folder.
 */
#include "appshell/GalleryBuild.h"
#include "appshell/MessageCatalogue.h"
#include "imaging/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GalleryBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zel.SetRscFolder(ZEL_RSC_DIR);
        // Parsing must succeed before a build: with the parsed result emptied, as in
        // PageFailureIsReportedAndPicturesStay, no page is written.
        ASSERT_TRUE(zel.ParseJS());
        zel.ImageWidth = 120;
        zel.ImageHeight = 45;
        zel.ThumbWidth = 40;
        zel.ThumbHeight = 20;
        resize.SetThreadNum(2);
        QDir().mkpath(dir.filePath("in"));
    }

    // Writes the source JPEGs and returns one job for each, adding the matching line to zel.AttrLS
    // so that jobs and settings list the same pictures in the same order. A second call in one
    // test would append to AttrLS again.
    QList<TResizeJob> Pictures(int count)
    {
        QList<TResizeJob> jobs;
        for (int i = 0; i < count; ++i) {
            // Width and red value differ from picture to picture: number 2 is 302 wide with red
            // 80. From i = 7 on, red would be 280, beyond the 255 that QColor accepts.
            QImage picture(300 + i, 200, QImage::Format_BGR888);
            picture.fill(QColor(40 * i, 120, 200));
            const QString path = dir.filePath(QString("in/%1.jpg").arg(i));
            EXPECT_TRUE(SaveBitmapAsJpeg(path, picture, 90));
            jobs.append({path, 0, {}});
            zel.AttrLS.append(path + QChar(0x19));
        }
        return jobs;
    }

    TComZelCSS1 zel;
    TXEResizeCompo resize;
    // Has to stay below zel and resize, because members are constructed in order of declaration
    // and this one is initialised from both.
    TGalleryBuild build{zel, resize};
    QTemporaryDir dir;
};

} // namespace

TEST_F(GalleryBuildTest, OutputNamesAreNormalised)
{
    const struct {
        const char *html, *css, *htmlOut, *cssOut;
    } cases[] = {
        {"gallery", "main", "gallery.html", "main.css"}, {"page.HTM", "s.CSS", "page.HTM", "s.CSS"},
        {"a.php", "s.txt", "a.html", "s.css"},          {"  ", "", "index.html", "style.css"},
        {"x/y.html", "../c.css", "x_y.html", "_._c.css"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.html);
        QString html = c.html, css = c.css;
        // Both arguments are rewritten in place, hence the fresh copies for each case.
        TGalleryBuild::NormalizeOutputNames(html, css);
        EXPECT_EQ(html, c.htmlOut);
        EXPECT_EQ(css, c.cssOut);
    }
}

TEST_F(GalleryBuildTest, WritesTheWholeGalleryWithProgress)
{
    QSignalSpy progress(&build, &TGalleryBuild::Progress);
    QSignalSpy page(&build, &TGalleryBuild::PageMade);
    QSignalSpy finished(&build, &TGalleryBuild::Finished);
    QString message;
    // Neither of the two folder levels exists yet, so the build has to create both.
    const QString out = dir.filePath("gallery/nested");
    ASSERT_TRUE(build.Start(out, Pictures(3), TBuildOptions(), message)) << message.toStdString();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_EQ(zel.OutFolder, out + "/");
    ASSERT_EQ(page.count(), 1);
    EXPECT_EQ(page[0][0].toString(), out + "/index.html");
    // The counter is padded to three places, and it starts with a report of 0 before the first
    // picture is done.
    EXPECT_EQ(progress.first()[2].toString(), "  0/3");
    EXPECT_EQ(progress.last()[2].toString(), "  3/3");
    for (const char *file : {"index.html", "css/style.css", "css/prev_arrow.png", "js/jquery.min.js", "js/jquery.zelslider.min.js",
                             "img/img3.jpg", "img/thumb/3.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(QFile::exists(out + "/" + file));
    }
}

TEST_F(GalleryBuildTest, RefusesToStartWithoutPicturesOrFolder)
{
    QString message;
    EXPECT_FALSE(build.Start(dir.filePath("g"), {}, TBuildOptions(), message));
    EXPECT_EQ(message, MsgText(22));
    // An ordinary file takes the place of the parent folder, so "file/g" cannot be created below
    // it.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(build.Start(dir.filePath("file/g"), Pictures(1), TBuildOptions(), message));
    EXPECT_EQ(message, FormatMsg(24, {dir.filePath("file/g")}));
}

TEST_F(GalleryBuildTest, WatermarkOnlyWithTextAndSwitch)
{
    const struct {
        const char *folder;
        bool on;
        const char *text;
        bool drawn;
    } cases[] = {{"off", false, "© Z", false}, {"on", true, "© Z", true}, {"empty", true, "", false}};
    const QList<TResizeJob> jobs = Pictures(1);
    QByteArray plain;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        TBuildOptions options;
        options.Watermark = c.on;
        options.WatermarkText = c.text;
        options.WatermarkFont.font.setPixelSize(20);
        options.WatermarkFont.color = 0xFFFFFF;
        QSignalSpy finished(&build, &TGalleryBuild::Finished);
        QString message;
        ASSERT_TRUE(build.Start(dir.filePath(c.folder), jobs, options, message));
        ASSERT_TRUE(finished.wait(60000));
        QFile written(dir.filePath(QString(c.folder) + "/img/img1.jpg"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The "off" case must come first: its bytes become the reference that the later cases are
        // compared with.
        if (plain.isEmpty())
            plain = bytes;
        EXPECT_EQ(bytes != plain, c.drawn);
    }
}

TEST_F(GalleryBuildTest, PageFailureIsReportedAndPicturesStay)
{
    zel.AssignJS({});
    QSignalSpy page(&build, &TGalleryBuild::PageMade);
    QSignalSpy finished(&build, &TGalleryBuild::Finished);
    QString message;
    ASSERT_TRUE(build.Start(dir.filePath("f"), Pictures(2), TBuildOptions(), message));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished[0][0].toBool());
    ASSERT_EQ(page.count(), 1);
    // PageMade is emitted for a failed page too, with the reason as its second argument.
    EXPECT_EQ(page[0][1].toString(), MsgText(33));
    EXPECT_TRUE(QFile::exists(dir.filePath("f/img/img2.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("f/index.html")));
}
