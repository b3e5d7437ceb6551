/*
 * Tests that the digest of a RecipeKey changes when a field of it changes, and that the identity
 * of a source file notices edits near either end of it. The first test changes one field at a time
 * on a copy of a common base key and compares digests. The second writes a real file into a
 * temporary folder, edits single bytes and compares the content hash with the one taken before.
 * Both end with the failing input: a source that cannot be read gives an empty digest, and a path
 * that is no readable file gives an invalid identity.
 */
#include "build/RecipeKey.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

TEST(RecipeKeyTest, EveryFieldTakesPartInTheDigest)
{
    // The base needs a filled source, because an empty one makes the digest empty and two empty
    // digests would compare equal in the loop below.
    RecipeKey base;
    base.source = {1000, 5, "ab"};
    base.watermarkText = "a";
    const struct {
        const char *field;
        // Writes one value that must differ from the base. A row that set the value the base
        // already has would fail, since equal keys give equal digests. A new field of the key
        // needs a row here, or nothing shows that it is part of the digest.
        std::function<void(RecipeKey &)> change;
    } cases[] = {
        {"source size", [](RecipeKey &k) { k.source.size = 1001; }},
        {"source time", [](RecipeKey &k) { k.source.modified = 6; }},
        {"source content", [](RecipeKey &k) { k.source.contentHash = "ac"; }},
        {"source inode change time", [](RecipeKey &k) { k.source.inodeChanged = 1; }},
        {"source inode", [](RecipeKey &k) { k.source.inode = 1; }},
        {"gallery width", [](RecipeKey &k) { k.galleryWidth = 1; }},
        {"gallery height", [](RecipeKey &k) { k.galleryHeight = 1; }},
        {"thumbnails", [](RecipeKey &k) { k.thumbnails = true; }},
        {"thumbnail width", [](RecipeKey &k) { k.thumbWidth = 1; }},
        {"thumbnail height", [](RecipeKey &k) { k.thumbHeight = 1; }},
        {"angle", [](RecipeKey &k) { k.userAngle = 90; }},
        {"crop", [](RecipeKey &k) { k.crop.bottom = 1; }},
        {"quality", [](RecipeKey &k) { k.quality = 1; }},
        {"fast decoding", [](RecipeKey &k) { k.fastDecode = true; }},
        {"same-size copy", [](RecipeKey &k) { k.copySameSizeJpeg = true; }},
        {"fit mode", [](RecipeKey &k) { k.fitMode = 1; }},
        {"letterbox colour", [](RecipeKey &k) { k.fitBackground = 0xFF161618; }},
        {"crop mode", [](RecipeKey &k) { k.cropMode = 1; }},
        {"double-size copies", [](RecipeKey &k) { k.hidpi = true; }},
        {"watermark text", [](RecipeKey &k) { k.watermarkText = "b"; }},
        {"watermark font", [](RecipeKey &k) { k.watermarkFont = "Sans,18"; }},
        {"pipeline version", [](RecipeKey &k) { k.pipelineVersion += 1; }},
        {"program version", [](RecipeKey &k) { k.programVersion = "9"; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each row keeps the changes from adding up, so a failure points at the
        // one field named in the trace.
        RecipeKey changed = base;
        c.change(changed);
        EXPECT_NE(changed.digest(), base.digest());
    }
    RecipeKey unreadable = base;
    unreadable.source = {};
    EXPECT_TRUE(unreadable.digest().isEmpty()) << "a source that cannot be read matches no earlier build";
}

// The two 64 KiB ends are read, so an edit there shows even when size and time are put back; an
// edit in the middle is left to the size and time.
TEST(RecipeKeyTest, SourceIdentitySeesBothEndsOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    // 200 KiB is more than the two 64 KiB ends together, which leaves 72 KiB between offsets 65536
    // and 139264 that belong to neither end. The middle edit at 102400 falls there.
    QByteArray bytes(200 * 1024, '\0');
    // A fixed seed gives the same bytes on each run. The count is in 32-bit words, so 204800 bytes
    // make 51200 of them.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    // The ASSERT macros return from this lambda only, so a failed write is reported but does not
    // stop the test at the call.
    const auto write = [&](const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // The same modification time after each write, with an unchanged length, leaves the
        // content as what can tell the versions apart. QFile sets a file time only while the file
        // is open.
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1e9), QFileDevice::FileModificationTime));
    };
    write(bytes);
    const SourceIdentity before = SourceIdentity::of(path);
    ASSERT_TRUE(before.isValid());
    EXPECT_EQ(before.size, bytes.size());
    const struct {
        const char *what;
        int at;
        bool seen;
    } cases[] = {{"head", 10, true}, {"tail", int(bytes.size()) - 10, true}, {"middle", 100 * 1024, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray edited = bytes;
        // Inverting all bits always yields a different byte, whatever the random fill put there.
        edited[c.at] = char(~edited[c.at]);
        write(edited);
        EXPECT_EQ(SourceIdentity::of(path).contentHash != before.contentHash, c.seen);
    }
    EXPECT_FALSE(SourceIdentity::of(dir.filePath("absent.jpg")).isValid());
    EXPECT_FALSE(SourceIdentity::of(dir.path()).isValid());
}
