// Rebuilds into the folder of an earlier build: which pictures are made again, which files are
// removed, and what a damaged, hostile or interrupted manifest leads to. Whether a file was written
// is told by its modification time: every output file is dated back to 2001 before the rebuild.
#include "GalleryBuildFixture.h"
#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "build/RebuildManifest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A whole second, so that file systems with coarse time stamps return it unchanged and the exact
// comparison in picturesWritten holds.
const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Adds the steps the rebuild tests share: build, date the output back, change something, build
// again and list what was written. dateBack must come after the first build and before the second,
// because picturesWritten takes any date other than longAgo as a sign of writing.
class RebuildTest : public GalleryBuildFixture {
protected:
    // Builds jobs into out and waits for the end.
    void buildInto(const QString &out, const QList<ResizeJob> &jobs, const BuildOptions &options = {})
    {
        // Made before start() so that the end of the build cannot be missed. A failed ASSERT in
        // this helper leaves the helper alone; the calling test goes on.
        QSignalSpy finished(&build, &GalleryBuild::finished);
        QString message;
        ASSERT_TRUE(build.start(out, jobs, options, message)) << message.toStdString();
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(finished[0][0].toBool()) << "the page is written";
    }

    // Every file below out, relative to it, except the manifest.
    static QStringList filesIn(const QString &out)
    {
        // Links are left out, so dateBack does not change the date of a file outside the folder.
        // The list is sorted because the iterator promises no order and the tests compare whole
        // lists.
        QStringList files;
        for (QDirIterator it(out, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
             it.hasNext();)
            files << QDir(out).relativeFilePath(it.next());
        files.removeAll(RebuildManifest::fileName);
        files.sort();
        return files;
    }

    // setFileTime needs an open file, and ReadWrite opens it without emptying it, so the contents
    // stay as built. The manifest keeps its date, since filesIn leaves it out.
    static void dateBack(const QString &out)
    {
        for (const QString &file : filesIn(out)) {
            QFile f(out + "/" + file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    }

    // The picture files below out written since dateBack.
    static QStringList picturesWritten(const QString &out)
    {
        // Restricted to img/ because the page is written by every build and would otherwise be in
        // each result. A file that first appears in the rebuild is listed too, as its date is not
        // longAgo.
        QStringList written;
        for (const QString &file : filesIn(out))
            if (file.startsWith("img/") && QFileInfo(out + "/" + file).lastModified() != longAgo)
                written << file;
        return written;
    }
};

} // namespace

TEST_F(RebuildTest, ARebuildMakesExactlyThePicturesWhoseRecipeChanged)
{
    using Change = std::function<void(QList<ResizeJob> &, BuildOptions &, GallerySettings &)>;
    // Index 1 in the job list is picture number 2, and a picture stands for two files, the full
    // one and its thumbnail.
    const QStringList second = {"img/img2.jpg", "img/thumb/2.jpg"};
    const QStringList all = {"img/img1.jpg",    "img/img2.jpg",    "img/img3.jpg",
                             "img/thumb/1.jpg", "img/thumb/2.jpg", "img/thumb/3.jpg"};
    // A change to one job affects that picture alone, while a change to the settings or options
    // affects all of them. The full picture and its thumbnail are made together, so a new
    // thumbnail width renews both. The replaced source keeps its path and its width of 301, so
    // only its contents differ.
    const struct {
        const char *what;
        Change change;
        QStringList written;
    } cases[] = {
        {"nothing changed", [](auto &, auto &, auto &) {}, {}},
        {"one crop changed",
         [](auto &jobs, auto &, auto &) {
             jobs[1].cropR = {10, 10, 250, 100};
         },
         second},
        {"one angle changed", [](auto &jobs, auto &, auto &) { jobs[1].userAngle = 90; }, second},
        {"one source replaced by another photo",
         [](auto &jobs, auto &, auto &) { writeSource(jobs[1].fileName, 301, Qt::red); }, second},
        {"quality changed", [](auto &, auto &, GallerySettings &changed) { changed.imageQuality = 60; }, all},
        {"thumbnail size changed", [](auto &, auto &, GallerySettings &changed) { changed.thumbWidth = 30; }, all},
        {"watermark added",
         [](auto &, auto &options, auto &) {
             options.watermark = true;
             options.watermarkText = "© Z";
         },
         all},
        {"fast decoding chosen", [](auto &, auto &options, auto &) { options.fastDecode = true; }, all},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = dir.filePath(c.what);
        // Writes the sources anew for each case, which undoes the red picture an earlier case put
        // in place.
        QList<ResizeJob> jobs = pictures(3);
        BuildOptions options;
        // The settings outlive a case. Without this reset the quality of 60 or the thumbnail width
        // of 30 would still hold in the first build of a later case, and its recipes would not
        // start from the same base.
        settings.imageQuality = 80;
        settings.thumbWidth = 40;
        buildInto(out, jobs, options);
        dateBack(out);
        c.change(jobs, options, settings);
        buildInto(out, jobs, options);
        EXPECT_EQ(picturesWritten(out), c.written);
        // Two files per picture: with one picture remade, 3 - 2 / 2 = 2 are up to date, and with
        // all remade, 3 - 6 / 2 = 0.
        EXPECT_EQ(build.upToDateCount(), 3 - c.written.size() / 2);
        EXPECT_NE(QFileInfo(out + "/index.html").lastModified(), longAgo) << "the page is always written";
    }
}

TEST_F(RebuildTest, ASourceChangedInItsMiddleWithItsSizeTimeAndEndsKeptIsMadeAgain)
{
    // A source far larger than the two hashed ends: noise packs badly.
    QList<ResizeJob> jobs = pictures(2);
    QImage noise(900, 700, QImage::Format_BGR888);
    // A fixed seed gives the same noise in each run. The unsigned arithmetic wraps by definition,
    // and the top byte of each step is used as a colour value.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        uchar *row = noise.scanLine(y);
        for (int x = 0; x < noise.width() * 3; ++x)
            row[x] = uchar((seed = seed * 1664525 + 1013904223) >> 24);
    }
    const QString source = jobs[1].fileName;
    ASSERT_TRUE(saveBitmapAsJpeg(source, noise, 95));
    // Above 262144 bytes the middle lies more than 131072 bytes from the start, well clear of the
    // first and last 64 KiB, so the edit below cannot touch the ends.
    ASSERT_GT(QFileInfo(source).size(), 4 * 64 * 1024);
    const QString out = dir.filePath("middle");
    buildInto(out, jobs);
    dateBack(out);

    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Taken before the edit, because writing moves the modification time and the test has to put
    // it back.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    // Changes each of 64 bytes for certain: to 0x12, or to 0x34 where it was 0x12 already. Neither
    // value is 0xFF, the byte that opens a JPEG marker, so the edit adds no marker.
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
        bytes[i] = char(bytes[i] == 0x12 ? 0x34 : 0x12);
    // readAll left the position at the end; without going back, the write would append and change
    // the size.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // Confirms that closing the file did not move the time again. Otherwise the rebuild could
    // notice the change by the date and the test would prove nothing.
    ASSERT_EQ(QFileInfo(source).lastModified(), modified);

    buildInto(out, jobs);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img2.jpg", "img/thumb/2.jpg"}));
}

TEST_F(RebuildTest, PicturesThePageNoLongerUsesAreRemovedButForeignFilesStay)
{
    const QString out = dir.filePath("g");
    QList<ResizeJob> jobs = pictures(4);
    buildInto(out, jobs);
    // img9.jpg and thumb/9.jpg are named just like output but were not written by a build, so a
    // matching name must not be enough for removal.
    const QStringList foreign = {"img/notes.txt", "img/img9.jpg", "img/thumb/9.jpg", "mine.jpg"};
    for (const QString &file : foreign) {
        QFile f(out + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Drops pictures 3 and 4 from the jobs and from the page's lines alike; the two lists have to
    // stay in step.
    jobs.remove(2, 2);
    settings.pictureLines.remove(2, 2);
    settings.controllerType = ControllerType::None; // no thumbnails
    buildInto(out, jobs);
    // The thumbnails of the two remaining pictures go as well, since the page no longer shows any.
    QStringList expected = foreign + QStringList{"img/img1.jpg", "img/img2.jpg"};
    expected.sort();
    // Keeps the page, css and js files out of the comparison.
    const QStringList pictureFiles = filesIn(out).filter(QRegularExpression("^img/|^mine"));
    EXPECT_EQ(pictureFiles, expected);
}

TEST_F(RebuildTest, DoubleSizeCopiesAreKeptWithTheirPictureAndRemovedWhenNoLongerWanted)
{
    const QString out = dir.filePath("g");
    const QList<ResizeJob> jobs = pictures(2);
    BuildOptions options;
    options.hidpi = true;
    buildInto(out, jobs, options);
    const QStringList withCopies = {"img/img1.jpg",    "img/img1@2x.jpg",    "img/img2.jpg",    "img/img2@2x.jpg",
                                    "img/thumb/1.jpg", "img/thumb/1@2x.jpg", "img/thumb/2.jpg", "img/thumb/2@2x.jpg"};
    EXPECT_EQ(filesIn(out).filter("img/"), withCopies);
    dateBack(out);
    buildInto(out, jobs, options);
    EXPECT_EQ(picturesWritten(out), QStringList());
    options.hidpi = false;
    buildInto(out, jobs, options);
    EXPECT_EQ(filesIn(out).filter("img/"),
              QStringList({"img/img1.jpg", "img/img2.jpg", "img/thumb/1.jpg", "img/thumb/2.jpg"}));
    // The switch is part of the recipe: turning it off removes the double-size copies and also
    // makes the four ordinary files again.
    EXPECT_EQ(picturesWritten(out).size(), 4);
}

TEST_F(RebuildTest, AManifestThatIsDamagedOrNamesOtherFilesOnlyCostsAFullBuild)
{
    const QString victim = dir.filePath("victim.jpg");
    // The garbage starts with a zero byte, so its length of 6 is given explicitly; otherwise the
    // array would end before its first character. The path cases list files that the page does not
    // use, which is what would make a build delete them if it took the entries at their word.
    const struct {
        const char *what;
        QByteArray manifest;
    } cases[] = {
        {"garbage", QByteArray("\x00\xff{{[\"", 6)},
        {"another format", R"({"format":"other","files":{"img/img1.jpg":"ab"}})"},
        {"a file outside the folder",
         R"({"format":"zelgallery rebuild manifest 1","files":{"../victim.jpg":"","img/../../victim.jpg":""}})"},
        {"an absolute path",
         QByteArray(R"({"format":"zelgallery rebuild manifest 1","files":{")") + victim.toUtf8() + R"(":""}})"},
        {"a page file", R"({"format":"zelgallery rebuild manifest 1","files":{"img/../index.html":""}})"},
        {"a link out of the folder",
         R"({"format":"zelgallery rebuild manifest 1","files":{"img/out/victim.jpg":"", "img/img1.jpg":7}})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = dir.filePath(c.what);
        const QList<ResizeJob> jobs = pictures(2);
        buildInto(out, jobs);
        QFile(victim).open(QIODevice::WriteOnly);
        // Makes img/out lead back to the temporary folder, so the entry img/out/victim.jpg reaches
        // the victim without containing "..".
        ASSERT_TRUE(QFile::link(dir.path(), out + "/img/out"));
        QFile manifest(out + "/" + RebuildManifest::fileName);
        // Replaces the manifest the first build has just saved, so the second build finds good
        // pictures but no usable record of them.
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
        manifest.write(c.manifest);
        manifest.close();
        dateBack(out);
        buildInto(out, jobs);
        EXPECT_EQ(picturesWritten(out).size(), 4) << "every picture made again";
        EXPECT_TRUE(QFile::exists(victim));
        EXPECT_TRUE(QFile::exists(out + "/index.html"));
        // Removes the link itself, not the folder it points to.
        QFile(out + "/img/out").remove();
    }
}

TEST_F(RebuildTest, TheManifestNamesTheProjectThatBuiltTheGallery)
{
    const QString out = dir.filePath("out");
    const QString project = dir.filePath("trips/a.zel");
    BuildOptions options;
    // The trips folder is not created: the build needs the path of the project, not the file.
    options.projectFile = project;
    buildInto(out, pictures(1), options);
    const QByteArray bytes = readFileHead(out + "/" + RebuildManifest::fileName, 1 << 20);
    EXPECT_FALSE(bytes.contains("trips")) << "the published folder does not tell where projects are kept";
    const RebuildManifest manifest = RebuildManifest::load(out);
    EXPECT_EQ(manifest.projectName(), "a.zel");
    // The second case has the same file name in another folder, so the name alone cannot decide.
    // The manifest has to tell the two paths apart without showing the folder, as checked above.
    const struct {
        const char *builder;
        QString projectFile;
        bool other;
    } cases[] = {{"the same project", project, false},
                 {"another project of the same name", dir.filePath("others/a.zel"), true},
                 {"a build without a project file", QString(), true}};
    for (const auto &c : cases)
        EXPECT_EQ(manifest.isOfOtherProject(c.projectFile), c.other) << c.builder;

    // Without a project file the manifest is what it was before projects were named.
    buildInto(out, pictures(1));
    // Built into the same folder as before, so this also shows that the earlier project's name is
    // not carried over.
    const QByteArray unnamed = readFileHead(out + "/" + RebuildManifest::fileName, 1 << 20);
    EXPECT_FALSE(unnamed.contains("project")) << unnamed.toStdString();
    EXPECT_FALSE(RebuildManifest::fromBytes(unnamed).isOfOtherProject(project)) << "an older manifest names no project";
}

TEST_F(RebuildTest, OutputFilesLinkedElsewhereAreReplacedNotFollowed)
{
    // A folder that came with links at the names the build writes, as an archive can bring them.
    const QString out = dir.filePath("g");
    const QString victim = dir.filePath("victim.txt");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("mine");
    v.close();
    // One or more names from each group of output: manifest, page, style sheet, copied files, full
    // picture and thumbnail.
    const QStringList linked{
        RebuildManifest::fileName, settings.pageFileName(),      "css/" + settings.styleSheetName(),
        "css/prev_arrow.png",      "js/jquery.zelslider.min.js", "img/img1.jpg",
        "img/thumb/1.jpg"};
    for (const QString &name : linked) {
        // Makes css, js and img/thumb as real folders. The links must be at the files themselves,
        // because a linked folder would stop the build before it wrote anything.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(out + "/" + name).absolutePath()));
        ASSERT_TRUE(QFile::link(victim, out + "/" + name)) << name.toStdString();
    }
    buildInto(out, pictures(1));
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "mine");
    // isFile() follows links and would be true for a link to the victim, so isSymLink() has to be
    // asked as well.
    for (const QString &name : linked)
        EXPECT_TRUE(QFileInfo(out + "/" + name).isFile() && !QFileInfo(out + "/" + name).isSymLink())
            << name.toStdString();
}

TEST_F(RebuildTest, AnAbortedBuildIsFinishedByTheNext)
{
    const QString out = dir.filePath("g");
    QList<ResizeJob> jobs = pictures(5);
    // With one thread the pictures are finished in job order, so the abort below leaves exactly
    // the first two.
    resize.setThreadCount(1);
    // The index counts from 0, so the abort comes once the second picture is written. Passing
    // build as the context lets the connection be cut by name later; left in place, it would abort
    // the next build too.
    QObject::connect(&resize, &BatchResizer::pictureWritten, &build, [&](int index) {
        if (index == 1)
            build.abort();
    });
    QSignalSpy finished(&build, &GalleryBuild::finished);
    QString message;
    ASSERT_TRUE(build.start(out, jobs, {}, message));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished[0][0].toBool()) << "no page after an abort";
    QObject::disconnect(&resize, &BatchResizer::pictureWritten, &build, nullptr);

    dateBack(out);
    buildInto(out, jobs);
    // The two pictures finished before the abort were recorded, although that build made no page.
    EXPECT_EQ(build.upToDateCount(), 2);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img3.jpg", "img/img4.jpg", "img/img5.jpg", "img/thumb/3.jpg",
                                                 "img/thumb/4.jpg", "img/thumb/5.jpg"}));
}

// A killed build leaves the manifest as it last saved it; pictures written since are not in it.
// Here the manifest is copied as it is on disk while a build that changed a crop writes, and put
// back afterwards, as if that build had been killed there.
TEST_F(RebuildTest, AKilledBuildLeavesNoPictureThatTheNextTrustsWrongly)
{
    const QString out = dir.filePath("g");
    const QString manifestFile = out + "/" + RebuildManifest::fileName;
    QList<ResizeJob> jobs = pictures(3);
    buildInto(out, jobs);

    QList<ResizeJob> cropped = jobs;
    cropped[0].cropR = {10, 10, 250, 100};
    QByteArray onDisk;
    // Keeps the manifest found at the first written picture; later signals find onDisk filled and
    // leave it alone.
    QObject::connect(&resize, &BatchResizer::pictureWritten, &build, [&] {
        QFile f(manifestFile);
        if (onDisk.isEmpty() && f.open(QIODevice::ReadOnly))
            onDisk = f.readAll();
    });
    buildInto(out, cropped);
    QObject::disconnect(&resize, &BatchResizer::pictureWritten, &build, nullptr);
    ASSERT_FALSE(onDisk.isEmpty());
    // The build above ran to its end and saved a complete manifest, which has to be replaced by
    // the early copy to look like a killed build.
    QFile f(manifestFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(onDisk);
    f.close();

    dateBack(out);
    // img1.jpg on disk is now the cropped one, while these jobs ask for the uncropped one. If the
    // early manifest still vouched for picture 1 with its first recipe, it would count as up to
    // date and the crop would stay. The trust must therefore be withdrawn on disk before a picture
    // is overwritten.
    buildInto(out, jobs);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img1.jpg", "img/thumb/1.jpg"}))
        << "the picture cropped by the killed build is made again from the first recipe";
}

TEST_F(RebuildTest, PicturesAKilledBuildAddedAreRemovedByTheNextThatNoLongerUsesThem)
{
    const QString out = dir.filePath("g");
    const QString manifestFile = out + "/" + RebuildManifest::fileName;
    const QList<ResizeJob> four = pictures(4);
    const QList<ResizeJob> two = four.mid(0, 2);
    buildInto(out, two);

    // The four-picture build "killed" after its first picture: its manifest as it was then.
    QByteArray onDisk;
    // Takes the manifest at the first written picture, as in the test before.
    QObject::connect(&resize, &BatchResizer::pictureWritten, &build, [&] {
        QFile f(manifestFile);
        if (onDisk.isEmpty() && f.open(QIODevice::ReadOnly))
            onDisk = f.readAll();
    });
    buildInto(out, four);
    QObject::disconnect(&resize, &BatchResizer::pictureWritten, &build, nullptr);
    ASSERT_FALSE(onDisk.isEmpty());
    ASSERT_TRUE(QFile::exists(out + "/img/img4.jpg"));
    writeFileAtomically(manifestFile, onDisk);

    // Pictures 3 and 4 can be told from foreign files only if the manifest listed them before they
    // were written. A build that listed them afterwards would leave them here for good.
    buildInto(out, two);
    EXPECT_EQ(filesIn(out).filter("img/"),
              QStringList({"img/img1.jpg", "img/img2.jpg", "img/thumb/1.jpg", "img/thumb/2.jpg"}))
        << "nothing the killed build wrote is left behind";
}

TEST_F(RebuildTest, AManifestThatCannotBeSavedAtTheEndIsTold)
{
    const QString out = dir.filePath("g");
    QSignalSpy notSaved(&build, &GalleryBuild::manifestNotSaved);
    // The page and the pictures are on disk when pageMade comes, so the simulated full disk hits
    // the last save of the manifest and nothing before it.
    QObject::connect(&build, &GalleryBuild::pageMade, &build, [] { simulateFullDiskAfter(0); });
    buildInto(out, pictures(2));
    // Ends the simulation, which would otherwise make later writes fail too.
    simulateFullDiskAfter(-1);
    QObject::disconnect(&build, &GalleryBuild::pageMade, &build, nullptr);
    ASSERT_EQ(notSaved.count(), 1);
    EXPECT_TRUE(notSaved[0][0].toString().contains("No space left on device"))
        << notSaved[0][0].toString().toStdString();
    EXPECT_TRUE(QFile::exists(out + "/index.html")) << "the gallery itself is whole";
}

TEST_F(RebuildTest, ABuildThatCannotWithdrawTrustDoesNotStart)
{
    const QString out = dir.filePath("g");
    QList<ResizeJob> jobs = pictures(2);
    buildInto(out, jobs);
    dateBack(out);
    // Makes the record of picture 1 outdated, so the build has to save a manifest that no longer
    // vouches for it before it writes.
    jobs[0].cropR = {10, 10, 250, 100};
    simulateFullDiskAfter(0);
    QString message;
    const bool started = build.start(out, jobs, {}, message);
    // Switched off before the checks, so that the rebuild further down can write again.
    simulateFullDiskAfter(-1);
    EXPECT_FALSE(started);
    EXPECT_TRUE(message.contains(RebuildManifest::fileName + ": cannot write: No space left on device"))
        << message.toStdString();
    // The old pictures are untouched, and the old manifest still describes them correctly.
    EXPECT_EQ(picturesWritten(out), QStringList());
    buildInto(out, jobs);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img1.jpg", "img/thumb/1.jpg"}))
        << "and the folder is not left locked";
}

TEST_F(RebuildTest, SkipExistingStillGoesByExistenceAlone)
{
    const QString out = dir.filePath("g");
    QList<ResizeJob> jobs = pictures(2);
    buildInto(out, jobs);
    // Picture 2 now lacks one of its two files, which is enough for it not to count as existing;
    // both files are then made again.
    ASSERT_TRUE(QFile::remove(out + "/img/thumb/2.jpg"));
    dateBack(out);
    // Picture 1 gets a new recipe but both of its files exist, so with skipResize it is left as it
    // is.
    jobs[0].cropR = {10, 10, 250, 100};
    BuildOptions skip;
    skip.skipResize = true;
    buildInto(out, jobs, skip);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img2.jpg", "img/thumb/2.jpg"}))
        << "the changed picture that exists is kept; the incomplete one is made";

    // The skipping build must not record the new recipe for the picture it kept, or this build
    // would take the uncropped file for a cropped one. Picture 2 was properly made and recorded,
    // so it is not written again.
    dateBack(out);
    buildInto(out, jobs);
    EXPECT_EQ(picturesWritten(out), QStringList({"img/img1.jpg", "img/thumb/1.jpg"}))
        << "without the switch the kept picture of the old recipe is made again";
}
